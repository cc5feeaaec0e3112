#include "Game/GameTypes.h"

#include "Engine/SceneFile/ComponentRegistry.h"
#include "Game/Player/HandStateHandler.h"
#include "Game/Player/Mover.h"
#include "Game/Player/PhysStackHolder.h"
#include "Game/Player/PlayerAnimator.h"

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    registry.Add<PlayerAnimator>();
    registry.Add<PhysStackHolder>();
    registry.Add<Assets::Source::Stack::HandStateHandler>();
    registry.Add<Assets::Source::Stickmans::Mover>();
}
