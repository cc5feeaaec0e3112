/*
 * Fills the two registries it is given and keeps no state of its own. Components are added by type
 * alone, while the asset is added with a name as well. A new component type needs both its header
 * included here and a line in the list, because the template call names the class itself.
 */
#include "IdleGame/IdleGameComponents.h"

#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/BoxStackView.h"
#include "IdleGame/BuyZoneView.h"
#include "IdleGame/Examples/AddCurrencyButton.h"
#include "IdleGame/Examples/BodyMovement.h"
#include "IdleGame/Examples/CameraFollower.h"
#include "IdleGame/Examples/CurrencyView.h"
#include "IdleGame/Examples/JoystickInput.h"
#include "IdleGame/Examples/KeyboardInput.h"
#include "IdleGame/FadingButton.h"
#include "IdleGame/FreeBuyZonePresenter.h"
#include "IdleGame/GUIDComponent.h"
#include "IdleGame/HorizontalStackView.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/LinkedParts.h"
#include "IdleGame/NormalBuyZonePresenter.h"
#include "IdleGame/ObjectConsumerZone.h"
#include "IdleGame/ObjectCreator.h"
#include "IdleGame/ObjectProducerZone.h"
#include "IdleGame/ObjectTransferZone.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/PlayerStackView.h"
#include "IdleGame/RoomBuyZone.h"
#include "IdleGame/RoomEnvironment.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/SoftCurrencyHolderTrigger.h"
#include "IdleGame/StackCountView.h"
#include "IdleGame/StackInteractableTimeView.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackPresenterTrigger.h"
#include "IdleGame/StackableLayers.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "IdleGame/StorageStackPresenter.h"
#include "IdleGame/TimerView.h"
#include "IdleGame/TrashZone.h"
#include "IdleGame/Trigger.h"
#include "IdleGame/TutorialSavePresenter.h"
#include "IdleGame/UnlockableReference.h"
#include "IdleGame/UnlockableShopZone.h"

namespace Brenvik::IdleGame {

void RegisterIdleGameComponents(Engine::ComponentRegistry& registry) {
    registry.Add<StackPresenter>();
    registry.Add<PlayerStackPresenter>();
    registry.Add<StorageStackPresenter>();
    registry.Add<StackableObjectPresenter>();
    // `HorizontalStackView` builds on `StackView`, which has no line of its own; only the views
    // listed here are added.
    registry.Add<BoxStackView>();
    registry.Add<HorizontalStackView>();
    registry.Add<PlayerStackView>();
    registry.Add<Trigger>();
    registry.Add<StackPresenterTrigger>();
    registry.Add<SoftCurrencyHolderTrigger>();
    registry.Add<PlayerCollision>();
    registry.Add<AssistantCollision>();
    registry.Add<SoftCurrencyHolder>();
    // Added as a component in its own right, since it holds nothing but the key of a record.
    registry.Add<GUIDComponent>();
    registry.Add<ObjectProducerZone>();
    registry.Add<ObjectConsumerZone>();
    registry.Add<ObjectTransferZone>();
    registry.Add<TrashZone>();
    // `ItemCreator` leaves `CreateItems` pure virtual, so it cannot be instantiated and is not
    // listed.
    registry.Add<ObjectCreator>();
    registry.Add<TimerView>();
    registry.Add<StackInteractableTimeView>();
    registry.Add<StackCountView>();
    registry.Add<PlayerSavePresenter>();
    registry.Add<AssistantsSavePresenter>();
    registry.Add<TutorialSavePresenter>();
    registry.Add<NormalBuyZonePresenter>();
    registry.Add<FreeBuyZonePresenter>();
    registry.Add<LevelBuyZone>();
    registry.Add<RoomBuyZone>();
    registry.Add<AssistantBuyZone>();
    registry.Add<BuyZoneView>();
    registry.Add<FadingButton>();
    // `PlayerInput` is abstract, so its concrete sources are added instead; `BodyMovement` refers
    // to them through that base.
    registry.Add<Examples::JoystickInput>();
    registry.Add<Examples::KeyboardInput>();
    registry.Add<Examples::BodyMovement>();
    registry.Add<Examples::CameraFollower>();
    registry.Add<Examples::CurrencyView>();
    registry.Add<Examples::AddCurrencyButton>();
    registry.Add<UnlockableShopZone>();
    registry.Add<LinkedParts>();
    registry.Add<UnlockableReference>();
    // This class is in the global namespace; the leading `::` makes the lookup start there and not
    // in `Brenvik::IdleGame`.
    registry.Add<::RoomEnvironment>();
}

void RegisterIdleGameAssets(Engine::AssetRegistry& registry) {
    // The name is a string literal, so renaming the class does not change the name the asset is
    // registered under.
    registry.Add<StackableLayers>("StackableLayers");
}

}  // namespace Brenvik::IdleGame
