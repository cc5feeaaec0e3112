#include "Game/GameTypes.h"

#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "Game/Economy/CapacityUpgrade.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/MoneyShooter.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Economy/MoneyView.h"
#include "Game/Economy/SmoothTextValue.h"
#include "Game/Economy/SpeedUpgrade.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Player/HandStateHandler.h"
#include "Game/Player/Mover.h"
#include "Game/Player/PhysStackHolder.h"
#include "Game/Player/PlayerAnimator.h"
#include "Game/Player/PlayerMovement.h"
#include "Game/Player/PlayerMover.h"

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    registry.Add<PlayerMovement>();
    registry.Add<PlayerAnimator>();
    registry.Add<PhysStackHolder>();
    registry.Add<Assets::Source::Stack::HandStateHandler>();
    registry.Add<Assets::Source::Stickmans::Mover>();
    registry.Add<Assets::Source::Player::PlayerMover>();
    registry.Add<Money>();
    registry.Add<MoneySpawner>();
    registry.Add<MoneyConteiner>();
    registry.Add<MoneyView>();
    registry.Add<SmoothTextValue>();
    registry.Add<MoneyShooter>();
    registry.Add<UpgradesShop>();
}

void RegisterGameAssets(Engine::AssetRegistry& registry) {
    registry.Add<CapacityUpgrade>("CapacityUpgrade");
    registry.Add<SpeedUpgrade>("SpeedUpgrade");
}
