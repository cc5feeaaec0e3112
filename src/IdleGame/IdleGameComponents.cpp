#include "IdleGame/IdleGameComponents.h"

#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/BoxStackView.h"
#include "IdleGame/GUIDComponent.h"
#include "IdleGame/HorizontalStackView.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/PlayerStackView.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/SoftCurrencyHolderTrigger.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackPresenterTrigger.h"
#include "IdleGame/StackableLayers.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "IdleGame/StorageStackPresenter.h"
#include "IdleGame/Trigger.h"

namespace Brenvik::IdleGame {

void RegisterIdleGameComponents(Engine::ComponentRegistry& registry) {
    registry.Add<StackPresenter>();
    registry.Add<PlayerStackPresenter>();
    registry.Add<StorageStackPresenter>();
    registry.Add<StackableObjectPresenter>();
    registry.Add<BoxStackView>();
    registry.Add<HorizontalStackView>();
    registry.Add<PlayerStackView>();
    registry.Add<Trigger>();
    registry.Add<StackPresenterTrigger>();
    registry.Add<SoftCurrencyHolderTrigger>();
    registry.Add<PlayerCollision>();
    registry.Add<AssistantCollision>();
    registry.Add<SoftCurrencyHolder>();
    registry.Add<GUIDComponent>();
}

void RegisterIdleGameAssets(Engine::AssetRegistry& registry) {
    registry.Add<StackableLayers>("StackableLayers");
}

}  // namespace Brenvik::IdleGame
