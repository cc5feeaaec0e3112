/*
 * Fills the two registries with the game's own types, one Add call per type: components through
 * RegisterGameComponents, data assets through RegisterGameAssets. The component list is split over
 * three file-local helpers, which take effect only because RegisterGameComponents calls them.
 * Registration happens when these functions are called, not during static initialisation, so the
 * caller decides the moment. A new component needs two edits here, its include above and an Add
 * line in one of the lists.
 */
#include "Game/GameTypes.h"

#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "Game/Assistants/AcceptGoodsState.h"
#include "Game/Assistants/AcceptGoodsTransition.h"
#include "Game/Assistants/AssistantAnimator.h"
#include "Game/Assistants/AssistantStateMachine.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Assistants/BuyAssistant.h"
#include "Game/Assistants/ControlAssistant.h"
#include "Game/Assistants/DistanceConsumerTransition.h"
#include "Game/Assistants/DistanceProducerTransition.h"
#include "Game/Assistants/MoveToConsumerState.h"
#include "Game/Assistants/MoveToProducerState.h"
#include "Game/Assistants/PutGoodsState.h"
#include "Game/Assistants/PutGoodsTransition.h"
#include "Game/Assistants/StackingAssistent.h"
#include "Game/Economy/CapacityUpgrade.h"
#include "Game/Economy/Level1.h"
#include "Game/Economy/Level2.h"
#include "Game/Economy/Level3.h"
#include "Game/Economy/Level4.h"
#include "Game/Economy/Level5.h"
#include "Game/Economy/Level6.h"
#include "Game/Economy/Level7.h"
#include "Game/Economy/Level8.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/MoneyShooter.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Economy/MoneyView.h"
#include "Game/Economy/RoomsMenu.h"
#include "Game/Economy/SmoothTextValue.h"
#include "Game/Economy/SpeedUpgrade.h"
#include "Game/Economy/UnlocableCellZone.h"
#include "Game/Economy/UnlockableAssistant.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Guidance/AllView.h"
#include "Game/Guidance/ArrowStateChanger.h"
#include "Game/Guidance/CameraSwitcher.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Guidance/OutlineZone.h"
#include "Game/Guidance/Tutorial.h"
#include "Game/Guidance/TutorialMoney.h"
#include "Game/Player/Billboard.h"
#include "Game/Player/EnableDepth.h"
#include "Game/Player/GUIRotator.h"
#include "Game/Player/HandStateHandler.h"
#include "Game/Player/IconAnimator.h"
#include "Game/Player/LayersSwitcher.h"
#include "Game/Player/Mover.h"
#include "Game/Player/PhysStackHolder.h"
#include "Game/Player/PlayerAnimator.h"
#include "Game/Player/PlayerMovement.h"
#include "Game/Player/PlayerMover.h"
#include "Game/Player/PlayersGUI.h"
#include "Game/Prisoners/AutoStore.h"
#include "Game/Prisoners/BeforeShowerQueueContainer.h"
#include "Game/Prisoners/Bus.h"
#include "Game/Prisoners/Buyer.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellDoor.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "Game/Prisoners/CellsControl.h"
#include "Game/Prisoners/ClothOnExit.h"
#include "Game/Prisoners/Construction.h"
#include "Game/Prisoners/ConsumersContainer.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/Door.h"
#include "Game/Prisoners/ExitClothQueueContainer.h"
#include "Game/Prisoners/FinishTrigger.h"
#include "Game/Prisoners/ForCreo/Cell.h"
#include "Game/Prisoners/ForCreo/CellsConteiner.h"
#include "Game/Prisoners/ForCreo/DoorButton.h"
#include "Game/Prisoners/ForCreo/PointsConteiner.h"
#include "Game/Prisoners/ForCreo/PrisonersQueuePoint.h"
#include "Game/Prisoners/ForCreo/QueueCellsZone.h"
#include "Game/Prisoners/ForCreo/QueuePrisoners.h"
#include "Game/Prisoners/ManualMachineTrigger.h"
#include "Game/Prisoners/MineTrigger.h"
#include "Game/Prisoners/OfficeDoor.h"
#include "Game/Prisoners/PlayerQueueConteiner.h"
#include "Game/Prisoners/PlayerTakePrisonerTransition.h"
#include "Game/Prisoners/Plug.h"
#include "Game/Prisoners/Printer.h"
#include "Game/Prisoners/Prisoner.h"
#include "Game/Prisoners/PrisonerIdleState.h"
#include "Game/Prisoners/PrisonerMap2.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "Game/Prisoners/PrisonerProducerZone.h"
#include "Game/Prisoners/PrisonerStackableObjectPresenter.h"
#include "Game/Prisoners/PrisonerStateMachine.h"
#include "Game/Prisoners/PrisonersConteiner.h"
#include "Game/Prisoners/ProdusersContainer.h"
#include "Game/Prisoners/QueueContainer.h"
#include "Game/Prisoners/QueueHandler.h"
#include "Game/Prisoners/Shop.h"
#include "Game/Prisoners/ShopModel.h"
#include "Game/Prisoners/Shower.h"
#include "Game/Prisoners/ShowerAnimator.h"
#include "Game/Prisoners/ShowerQueueContainer.h"
#include "Game/Prisoners/StartPool.h"
#include "Game/Prisoners/Store.h"
#include "Game/Prisoners/StoreCollisionHandler.h"
#include "Game/Prisoners/TriggerForBus.h"
#include "Game/Prisoners/TriggerForPrisoners.h"
#include "Game/Prisoners/Washer.h"
#include "Game/Prisoners/Wheel.h"

namespace {

// The order inside this list carries no meaning for the code here: no call uses the result of an
// earlier one. What matters is that a type is listed once in one of the lists, so look through the
// other helpers before adding a line.
void RegisterAssistantComponents(Engine::ComponentRegistry& registry) {
    registry.Add<AcceptGoodsState>();
    registry.Add<AcceptGoodsTransition>();
    registry.Add<AssistantAnimator>();
    registry.Add<AssistantStateMachine>();
    // RoomsMenu looks this type up with GetComponent in its Awake and not during registration, so
    // it does not matter that RoomsMenu is added before this helper runs.
    registry.Add<AssistantsShop>();
    registry.Add<BuyAssistant>();
    registry.Add<ControlAssistant>();
    registry.Add<DistanceConsumerTransition>();
    registry.Add<DistanceProducerTransition>();
    registry.Add<MoveToConsumerState>();
    registry.Add<MoveToProducerState>();
    registry.Add<PutGoodsState>();
    registry.Add<PutGoodsTransition>();
    registry.Add<StackingAssistent>();
}

// The longest list, covering the types whose headers lie under Game/Prisoners, including the
// ForCreo folder. Some of them live in the Brenvik::IdleGame or ForCreo namespaces and are written
// with full qualification, as there is no using declaration here.
void RegisterPrisonerComponents(Engine::ComponentRegistry& registry) {
    registry.Add<Prisoner>();
    registry.Add<PrisonerMover>();
    registry.Add<Brenvik::IdleGame::TriggerForPrisoners>();
    registry.Add<PrisonerMap2>();
    registry.Add<PrisonerStackableObjectPresenter>();
    registry.Add<Brenvik::IdleGame::PrisonerProducerZone>();
    // No include above is named after PrisonerState, nor after PrisonerTransition below. Their
    // declarations arrive through another header, so dropping an include that looks redundant can
    // stop these lines from compiling.
    registry.Add<PrisonerState>();
    registry.Add<PrisonerIdleState>();
    registry.Add<PrisonerTransition>();
    registry.Add<PlayerTakePrisonerTransition>();
    registry.Add<PrisonerStateMachine>();
    registry.Add<Store>();
    registry.Add<Shower>();
    registry.Add<ClothOnExit>();
    registry.Add<Shop>();
    registry.Add<AutoStore>();
    registry.Add<Buyer>();
    registry.Add<StoreCollisionHandler>();
    registry.Add<ShowerAnimator>();
    registry.Add<QueueHandler>();
    registry.Add<BeforeShowerQueueContainer>();
    registry.Add<QueueContainer>();
    registry.Add<Distributor>();
    registry.Add<PlayerQueueConteiner>();
    registry.Add<Construction>();
    registry.Add<Printer>();
    registry.Add<ShopModel>();
    registry.Add<Washer>();
    registry.Add<Door>();
    registry.Add<OfficeDoor>();
    registry.Add<Plug>();
    registry.Add<ShowerQueueContainer>();
    registry.Add<ExitClothQueueContainer>();
    registry.Add<CellQueueContainer>();
    // This is the global Cell from Game/Prisoners/Cell.h. ForCreo::Cell, added below, is a
    // separate class from a header with the same file name in another folder, and both need their
    // own line.
    registry.Add<Cell>();
    registry.Add<CellDoor>();
    registry.Add<CellsControl>();
    // The ForCreo qualifier must stay on these lines: without it, Cell would name the global class
    // and register that one a second time, leaving ForCreo::Cell out.
    registry.Add<ForCreo::DoorButton>();
    registry.Add<ForCreo::Cell>();
    registry.Add<ForCreo::CellsConteiner>();
    registry.Add<ForCreo::PrisonersQueuePoint>();
    registry.Add<ForCreo::PointsConteiner>();
    registry.Add<ForCreo::QueuePrisoners>();
    registry.Add<ForCreo::QueueCellsZone>();
    registry.Add<Bus>();
    registry.Add<Wheel>();
    registry.Add<TriggerForBus>();
    registry.Add<StartPool>();
    // Conteiner and Container both occur among the class names, and the template argument has to
    // match the class exactly, so copy the spelling from the header.
    registry.Add<PrisonersConteiner>();
    registry.Add<FinishTrigger>();
    registry.Add<ConsumersContainer>();
    registry.Add<ProdusersContainer>();
    registry.Add<ManualMachineTrigger>();
    registry.Add<MineTrigger>();
}

// Mixes two folders: the types down to CameraSwitcher have their headers in Game/Guidance, the
// rest in Game/Player. Look here, too, when a Game/Player type seems to be absent from
// RegisterGameComponents.
void RegisterGuidanceComponents(Engine::ComponentRegistry& registry) {
    registry.Add<Tutorial>();
    registry.Add<TutorialMoney>();
    registry.Add<ArrowStateChanger>();
    registry.Add<OutlineZone>();
    registry.Add<GlobalTutorial>();
    registry.Add<AllView>();
    registry.Add<CameraSwitcher>();
    registry.Add<PlayersGUI>();
    registry.Add<GUIRotator>();
    registry.Add<IconAnimator>();
    registry.Add<LayersSwitcher>();
    registry.Add<Billboard>();
    registry.Add<EnableDepth>();
}

}  // namespace

// The entry point for components. It adds the player, money, level and room types directly and
// calls the three helpers in between; removing a helper call would drop that whole group from the
// registry.
void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    registry.Add<PlayerMovement>();
    registry.Add<PlayerAnimator>();
    registry.Add<PhysStackHolder>();
    // Assets::Source is a C++ namespace here and has nothing to do with RegisterGameAssets; these
    // three are components like their neighbours.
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
    RegisterPrisonerComponents(registry);
    // Level1 to Level8 are eight separate classes, so a further one would need its own include and
    // line.
    registry.Add<Level1>();
    registry.Add<Level2>();
    registry.Add<Level3>();
    registry.Add<Level4>();
    registry.Add<Level5>();
    registry.Add<Level6>();
    registry.Add<Level7>();
    registry.Add<Level8>();
    registry.Add<RoomsMenu>();
    // The class name and its TypeName string are two separate spellings that agree today; renaming
    // the class alone would leave the string as it is.
    registry.Add<UnlocableCellZone>();
    registry.Add<UnlockableAssistant>();
    RegisterAssistantComponents(registry);
    RegisterGuidanceComponents(registry);
}

// Kept apart from the components because these are plain data classes that go into a different
// registry. UpgradesShop reflects lists of both types, one for each of its ladders, so a scene
// with a stocked shop relies on both functions having run.
void RegisterGameAssets(Engine::AssetRegistry& registry) {
    registry.Add<CapacityUpgrade>("CapacityUpgrade");
    // The name is passed in because SpeedUpgrade declares no TypeName, unlike the components shown
    // with one. It inherits Reflect, and with it the level, value and price fields, from Upgrade;
    // the separate type and name keep speed steps apart from capacity steps.
    registry.Add<SpeedUpgrade>("SpeedUpgrade");
}
