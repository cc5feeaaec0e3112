// The stacking assistants on the shipped prison map: what they serve, how they are hired and that
// they keep the shops stocked.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <filesystem>
#include <memory>

#include "Engine/Core/SceneNode.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Assistants/AssistantState.h"
#include "Game/Assistants/AssistantStateMachine.h"
#include "Game/Assistants/StackingAssistent.h"
#include "Game/Player/PlayerFixture.h"
#include "Game/Prisoners/ConsumersContainer.h"
#include "Game/Prisoners/ProdusersContainer.h"
#include "Game/Prisoners/Shop.h"
#include "Game/ShippedMapTest.h"
#include "GameComponents.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"

namespace {

// Adds to the shipped-map fixture the steps these tests share: opening levels, hiring an assistant
// by its number and walking the player. Purchases go through Unlock, so no money is needed here;
// the tests below that pay for a hire use their own world and store.
struct AssistantsInTheMapTest : TestSupport::ShippedMapTest {
    /// Levels 2 to `last` opened, as their gates' purchases do.
    void OpenLevels(int last) {
        // Each gate stands in the level before the one it opens: for level 2 the path is
        // /Prison/Level1/Zones/Level2Gate. The gates are unlocked in ascending order, and a `last`
        // below 2 opens nothing.
        for (int level = 2; level <= last; ++level)
            Unlock("/Prison/Level" + std::to_string(level - 1) + "/Zones/Level" + std::to_string(level) +
                   "Gate");
    }
    // Reads the machine without a null check, so the assistant must already have one; "" means
    // that it has no current state.
    static std::string StateOf(const StackingAssistent& assistant) {
        const AssistantState* state = assistant.StateMachine()->CurrentState();
        return state ? state->Type().name : "";
    }
    // Moves the player through the joystick, as a real player would, and returns whether the walk
    // succeeded, so callers assert on it before relying on the position.
    bool WalkTo(const std::string& path) {
        return TestSupport::WalkTo(world, Get<Engine::Joystick>("/Joystick"), Object("/Player").Node(),
                                   Object(path).Node().Position(), 30.0, 0.3f);
    }
    /// The assistant's zone popped up (as the map-wide tutorial does) and paid.
    StackingAssistent& Hire(int number) {
        // The zone and the assistant share one name under different parents: number 1 gives
        // /Prison/Level4/Zones/StackingAssistant1 and /Prison/Level4/Stations/StackingAssistant1.
        // Numbers above 2 are looked up in Level6.
        const std::string post = "StackingAssistant" + std::to_string(number);
        const std::string level = number <= 2 ? "/Prison/Level4" : "/Prison/Level6";
        Unlock(level + "/Zones/" + post);
        return Get<StackingAssistent>(level + "/Stations/" + post);
    }
};

TEST_F(AssistantsInTheMapTest,
       EveryShopsShelfAndPickUpPointStandInTheAssistantsContainersOffUntilTheShopIsBought) {
    const auto& producers = Get<ProdusersContainer>("/Prison/Producers").Node().Children();
    const auto& consumers = Get<ConsumersContainer>("/Prison/Consumers").Node().Children();
    // A set, so two shops sharing one shelf would shrink it and the size checks below would fail.
    std::set<const Brenvik::IdleGame::StackPresenter*> shelves;
    for (Shop* shop : scene.FindComponents<Shop>(true)) shelves.insert(shop->GetStackPresenter());
    ASSERT_EQ(consumers.size(), shelves.size());
    ASSERT_EQ(producers.size(), shelves.size()) << "one pick-up point per shop";
    for (const auto* list : {&producers, &consumers})
        for (Engine::SceneNode* child : *list) {
            SCOPED_TRACE(child->Object().Path());
            EXPECT_NE(child->Object().GetComponent<Brenvik::IdleGame::StackPresenter>(), nullptr);
            EXPECT_FALSE(child->Object().ActiveInHierarchy()) << "no shop is bought in a new game";
        }
    // With equal sizes, finding each container child's stack in the set means that the shops'
    // shelves and the container's children match one to one.
    for (Engine::SceneNode* shelf : consumers)
        EXPECT_EQ(shelves.count(shelf->Object().GetComponent<Brenvik::IdleGame::StackPresenter>()), 1u);

    // Level 1's uniform counter bought: its shelf and pick-up point come on, its machine fills the
    // pick-up point, and nothing of another shop comes on.
    Unlock("/Prison/Level1/Zones/UniformCounter");
    // At one uniform a second, 3.5 seconds leave some slack for the two uniforms expected below.
    world.StepSeconds(3.5);
    auto& pickup = Get<Brenvik::IdleGame::StackPresenter>("/Prison/Producers/LaundryProducer");
    EXPECT_TRUE(pickup.Object().ActiveInHierarchy());
    EXPECT_TRUE(Object("/Prison/Consumers/UniformCounterShelf").ActiveInHierarchy());
    EXPECT_GE(pickup.Count(), 2) << "the laundry makes uniforms into it";
    // Counts what is active across both containers. The pick-up point and the shelf were just seen
    // to be on, so a total of 2 leaves no room for another shop's.
    int on = 0;
    for (const auto* list : {&producers, &consumers})
        for (Engine::SceneNode* child : *list) on += child->Object().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(on, 2);
}

TEST_F(AssistantsInTheMapTest, AHiredAssistantCarriesUniformsFromTheLaundryToTheUniformCounterShelf) {
    // Assistant 1 and its zone stand under Level4, so that level has to be open before the hire
    // can make it active in the hierarchy.
    OpenLevels(4);
    Unlock("/Prison/Level1/Zones/UniformCounter");
    StackingAssistent& assistant = Hire(1);
    ASSERT_TRUE(assistant.Object().ActiveInHierarchy());
    ASSERT_TRUE(assistant.IsHired());
    auto& shelf = Get<Brenvik::IdleGame::StackPresenter>("/Prison/Consumers/UniformCounterShelf");
    // Starting from an empty shelf, each uniform counted later was brought there during the wait.
    ASSERT_EQ(shelf.Count(), 0);
    ASSERT_GE(assistant.Capacity(), 2);
    // Its first load arrives within a trip or two: the laundry makes one uniform a second.
    ASSERT_TRUE(world.StepUntil([&] { return shelf.Count() >= assistant.Capacity(); }, 30.0))
        << "the assistant is at " << assistant.Node().Position().x << ", " << assistant.Node().Position().z;
}

TEST_F(AssistantsInTheMapTest, ThePlayerTakesThePickUpPointOverAndTheAssistantMovesOnOnceThePlayerLeaves) {
    OpenLevels(4);
    Unlock("/Prison/Level1/Zones/UniformCounter");
    const std::string pickup = "/Prison/Producers/LaundryProducer";
    // The player waits 2.5 units to the side, so the later walk into the pick-up point is short
    // and the assistant is still loading when the player arrives.
    const glm::vec3 beside = Object(pickup).Node().Position() + glm::vec3(2.5f, 0.0f, 0.0f);
    ASSERT_TRUE(TestSupport::WalkTo(world, Get<Engine::Joystick>("/Joystick"), Object("/Player").Node(),
                                    beside, 30.0, 0.3f));
    StackingAssistent& assistant = Hire(1);
    // A load larger than the pick-up point holds, so the assistant still waits for the laundry.
    assistant.ChangeCapacity(12);
    // A reference to the assistant's own stack, so later Count calls see the current load.
    auto& carried = *assistant.StackPresenter();
    ASSERT_TRUE(world.StepUntil([&] { return carried.Count() >= 6; }, 60.0)) << "loading at the laundry";
    ASSERT_EQ(StateOf(assistant), "AcceptGoodsState");

    ASSERT_TRUE(WalkTo(pickup));
    // Read only after the player has arrived, since the assistant may go on loading during the
    // walk.
    const int held = carried.Count();
    // There must be room left: an assistant that was already full would take nothing anyway, and
    // an unchanged count would prove nothing about the player.
    ASSERT_LT(held, 12);
    auto& player = Get<Brenvik::IdleGame::PlayerStackPresenter>("/Player");
    world.StepSeconds(3.0);
    EXPECT_GE(player.Count(), 2) << "the pick-up point serves the player";
    EXPECT_EQ(carried.Count(), held) << "and not the assistant meanwhile";
    EXPECT_EQ(StateOf(assistant), "AcceptGoodsState");

    // Walking off to the shower's money hands the pick-up point back to the assistant, which can
    // then load the rest.
    ASSERT_TRUE(WalkTo("/Prison/Level1/Stations/ShowerMoney"));
    ASSERT_TRUE(world.StepUntil([&] { return StateOf(assistant) == "MoveToConsumerState"; }, 30.0))
        << "the assistant finishes its load and carries it on";
    // The count is read as soon as the state changes, so it shows that the assistant left with all
    // 12 and not with the part it held during the interruption.
    EXPECT_EQ(carried.Count(), 12);
}

// A store in which the map-wide tutorial is done and levels 1 to 4 are open, so every assistant and
// its zone are shown at load; the player has money.
std::shared_ptr<Engine::MemoryPreferenceStore> TutorialDoneStore() {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    // Marks a zone as paid: nothing left of the cost and the full share reached. The assistants'
    // zones are not in the list below, so their hire still has to be bought.
    const std::string paid = R"({"_dynamicCost":{"_currentCost":0,"_currentPercent":1}})";
    for (const char* zone : {"Shower", "UniformCounter", "Level2Gate", "Level3Gate", "Level4Gate"})
        store->SetString(std::string("BuyZone/") + zone, paid);
    store->SetString("PlayerSaves", R"({"_stats":{"_speed":5,"_capacity":5,"_areaMask":30,"_currentLevel":4,)"
                                    R"("_capacityLevel":0,"_speedLevel":0,"_isTutorialCompleted":true}})");
    store->SetString("TutorialProgress",
                     R"({"_progress":{"_tutorialLevel":4,"_poolLevel":3,"_arrowLevel":0}})");
    // The starting money, against which the test below checks what is left after the hire.
    store->SetString("SoftCurrency", R"({"_value":1000})");
    return store;
}

// Returns void because ASSERT_TRUE needs that. One frame is stepped after loading, so callers look
// at a map that has already been through an update.
void LoadMap(Engine::TestWorld& world) {
    const auto file = std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
    const auto result = MakeGameSceneLoader().LoadFile(world.GetScene(), file);
    ASSERT_TRUE(result.Ok()) << result.Message();
    world.StepFrames(1);
}

TEST(AssistantsInTheMap, APlayerHiresAnAssistantAtItsZoneAndAfterARestartItIsBackAtWork) {
    const auto store = TutorialDoneStore();
    const std::string post = "/Prison/Level4/Stations/StackingAssistant1";
    const std::string zone = "/Prison/Level4/Zones/StackingAssistant1";
    int balance = 0;
    {
        // The inner block destroys the first world before the second is built. Only `store` and
        // `balance` outlive it, so what the second world knows of the hire comes from the store.
        Engine::TestWorld world(0, store);
        LoadMap(world);
        Engine::Scene& scene = world.GetScene();
        ASSERT_TRUE(world.StepUntil([&] { return scene.Find(zone)->ActiveInHierarchy(); }, 2.0))
            << "the finished tutorial shows the zone";
        auto& buy = *scene.Find(zone)->GetComponent<Brenvik::IdleGame::BuyZonePresenter>();
        // The player really walks there instead of being warped, and then stays in the zone while
        // the cost is paid.
        ASSERT_TRUE(TestSupport::WalkTo(world, *scene.Find("/Joystick")->GetComponent<Engine::Joystick>(),
                                        scene.Find("/Player")->Node(), scene.Find(zone)->Node().Position(),
                                        60.0, 0.3f));
        ASSERT_TRUE(world.StepUntil([&] { return buy.IsUnlocked(); }, 5.0)) << "paid by standing in it";
        EXPECT_TRUE(scene.Find(post)->GetComponent<StackingAssistent>()->IsHired());
        EXPECT_EQ(scene.Find("/Saves")->GetComponent<Brenvik::IdleGame::AssistantsSavePresenter>()->Count(),
                  1);
        balance = scene.Find("/Player")->GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()->Value();
        // At least the whole cost must have gone from the 1000.
        EXPECT_LE(balance, 1000 - buy.TotalCost());
    }
    Engine::TestWorld world(0, store);
    LoadMap(world);
    Engine::Scene& scene = world.GetScene();
    // The same balance after loading shows that restoring the hire does not charge for it again.
    EXPECT_EQ(scene.Find("/Player")->GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()->Value(), balance)
        << "paid once";
    auto& assistant = *scene.Find(post)->GetComponent<StackingAssistent>();
    // Nothing in this second session pays or hires, so a load in the assistant's hands means that
    // the stored hire alone set it to work.
    ASSERT_TRUE(world.StepUntil([&] { return assistant.StackPresenter()->Count() > 0; }, 30.0))
        << "back at the laundry after the restart";
    EXPECT_TRUE(assistant.IsHired());
    // Checks each zone's own flag and not the hierarchy, because a zone under a level that is
    // still closed can be switched on without being visible.
    for (const char* other :
         {"/Prison/Level4/Zones/StackingAssistant2", "/Prison/Level6/Zones/StackingAssistant3",
          "/Prison/Level6/Zones/StackingAssistant4"})
        EXPECT_TRUE(scene.Find(other)->ActiveSelf()) << other << " is offered, shown once its level opens";
    EXPECT_FALSE(scene.Find("/Prison/Level4/Stations/StackingAssistant2")
                     ->GetComponent<StackingAssistent>()
                     ->IsHired());
}

}  // namespace
