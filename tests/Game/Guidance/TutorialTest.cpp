// The first tutorial in the prison map, played headless with the joystick: collect the starting
// pile, stand in the shower's zone, and the bus and the prisoner pool come on; every restart picks
// up where the player's record says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Camera/CameraBrain.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/Image.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Guidance/Tutorial.h"
#include "Game/Guidance/TutorialMoney.h"
#include "Game/Player/PlayerFixture.h"
#include "Game/Player/PlayersGUI.h"
#include "Game/Prisoners/Bus.h"
#include "GameComponents.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace {

const std::string TutorialPath = "/Prison/Guidance/FirstTutorial";
const std::string PilePath = "/Prison/Level1/Stations/TutorialMoney";
const std::string ShowerZonePath = "/Prison/Level1/Zones/Shower";
const std::string BusPath = "/Prison/Level1/Stations/Bus";
const std::string PoolPath = "/Prison/Level1/Stations/PrisonerPool";
const std::string TrashPath = "/Prison/Level1/Stations/TrashZone";

// The stream is read without a check, so a file that cannot be opened gives an empty string here
// and not an exception.
std::string MainSceneText() {
    std::ifstream in(std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene file's object at `path` ("/A/B/C").
nlohmann::json& ObjectIn(nlohmann::json& scene, const std::string& path) {
    nlohmann::json* list = &scene["objects"];
    nlohmann::json* found = nullptr;
    // The leading slash is dropped first, because otherwise the first part would be an empty name.
    // "/Prison/Level1" splits into "Prison" and "Level1".
    std::stringstream parts(path.substr(1));
    for (std::string part; std::getline(parts, part, '/');) {
        // Cleared for each part, so that a part without a match ends in the throw below and does
        // not keep the parent found one step earlier. Among siblings with the same name the last
        // one wins, since the loop has no break.
        found = nullptr;
        for (auto& object : *list)
            if (object["name"] == part) found = &object;
        if (!found) throw std::logic_error("no object " + path);
        // Descends one level for the next part. For an object without children, operator[] adds a
        // null entry; looping over null runs zero times, so a path that goes deeper still ends in
        // the throw.
        list = &(*found)["children"];
    }
    return *found;
}

// Holds what outlives a restart apart from what does not. The store, the scene text and the raise
// count stay for the whole test, while Restart replaces the world and the subscription, so
// whatever a new world remembers has come through the store.
struct TutorialTest : ::testing::Test {
    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    std::unique_ptr<Engine::TestWorld> world;
    std::string sceneText = MainSceneText();
    // Restart does not reset this, so it counts raises over all the worlds of one test.
    int completedRaised = 0;
    // Declared after the world so that it is destroyed before it: members go in reverse order, and
    // the subscription points at an event inside the world.
    Engine::Subscription completed;

    void SetUp() override { Restart(); }
    /// A new world on the same store, as the game starts again.
    void Restart() {
        // The subscription is dropped while the tutorial it listens to still exists. The old world
        // then goes before the new one is built; assigning alone would build the new one first and
        // have two worlds on one store for a moment.
        completed.Reset();
        world.reset();
        world = std::make_unique<Engine::TestWorld>(0, store);
        // Every component starts within the load, so the tutorial's answer to a finished record
        // is counted from here.
        const auto result = MakeGameSceneLoader().LoadText(world->GetScene(), sceneText, "MainScene_ITER_2");
        ASSERT_TRUE(result.Ok()) << result.Message();
        completed = TheTutorial().Completed.Subscribe([this] { ++completedRaised; });
        world->StepFrames(1);
    }
    // Looks the object up afresh on each call. References it returns belong to the current world
    // and must not be kept across a Restart. A wrong path throws, which fails the test with the
    // path in the message.
    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* object = world->GetScene().Find(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    bool Active(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    Tutorial& TheTutorial() { return *Object(TutorialPath).GetComponent<Tutorial>(); }
    Brenvik::IdleGame::BuyZonePresenter& ShowerZone() {
        return *Object(ShowerZonePath).GetComponent<Brenvik::IdleGame::BuyZonePresenter>();
    }
    bool WalkTo(const std::string& path, double seconds) {
        return TestSupport::WalkTo(*world, *Object("/Joystick").GetComponent<Engine::Joystick>(),
                                   Object("/Player").Node(), Object(path).Node().Position(), seconds, 0.3f);
    }
    // Returns void because the ASSERT macros need it. A failed one leaves only this helper, and
    // the calling test carries on with its next line.
    void CollectThePile() {
        ASSERT_TRUE(WalkTo(PilePath, 20.0)) << "the player reached the pile";
        auto& pile = *Object(PilePath).GetComponent<TutorialMoney>();
        ASSERT_TRUE(world->StepUntil([&] { return pile.BillsLeft() == 0; }, 5.0)) << "the pile was collected";
        // The watcher looks every half second.
        world->StepSeconds(TutorialMoney::CheckCooldown + 0.1);
    }
    void BuyTheShower() {
        ASSERT_TRUE(WalkTo(ShowerZonePath, 20.0)) << "the player reached the shower's zone";
        // No walking happens here: the world just steps, for up to five seconds, with the player
        // standing in the zone until it unlocks.
        ASSERT_TRUE(world->StepUntil([&] { return ShowerZone().IsUnlocked(); }, 5.0))
            << "the shower was bought";
    }
    bool SavedAsCompleted() {
        return Object("/Saves").GetComponent<Brenvik::IdleGame::PlayerSavePresenter>()->IsTutorialCompleted();
    }
    float OverlayAlpha() { return Object("/Hud/TutorialOverlay").GetComponent<Engine::Image>()->Alpha(); }
};

TEST_F(TutorialTest, ANewGameLeadsFromThePileToTheShowerAndThenStartsThePrison) {
    EXPECT_EQ(TheTutorial().ActiveArrow(), 0) << "the arrow over the pile";
    EXPECT_FALSE(Active(BusPath));
    EXPECT_FALSE(Active(PoolPath));
    EXPECT_FALSE(Active(TrashPath));
    EXPECT_GT(OverlayAlpha(), 0.0f);

    CollectThePile();
    EXPECT_EQ(TheTutorial().ActiveArrow(), 1) << "the arrow over the shower's zone";
    EXPECT_TRUE(Active(ShowerZonePath));
    EXPECT_EQ(completedRaised, 0);

    BuyTheShower();
    EXPECT_EQ(completedRaised, 1);
    EXPECT_TRUE(TheTutorial().IsTutorialCompleted());
    EXPECT_TRUE(Active(BusPath));
    EXPECT_TRUE(Active(PoolPath));
    EXPECT_TRUE(Active(TrashPath));
    EXPECT_FALSE(Active(TutorialPath)) << "the tutorial switched itself off";
    EXPECT_TRUE(SavedAsCompleted());
    // The fade takes time, so the overlay is read only after this wait and not straight after the
    // purchase.
    world->StepSeconds(1.5);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f) << "the overlay faded out";
}

TEST_F(TutorialTest, ARestartPicksUpWhereTheRecordStands) {
    CollectThePile();
    Restart();
    // Money was saved: the pile is gone and the shower's zone is the goal at once.
    EXPECT_FALSE(Active(PilePath));
    EXPECT_EQ(TheTutorial().ActiveArrow(), 1);
    EXPECT_TRUE(Active(TutorialPath));
    EXPECT_FALSE(Active(BusPath));

    BuyTheShower();
    // The purchase happens in the second world, so this one raise was heard by the subscription
    // that Restart made anew.
    EXPECT_EQ(completedRaised, 1);
    Restart();
    // Finished, with money left: nothing raised, no arrow, the prison running as it was left.
    EXPECT_GT(Object("/Player").GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()->Value(), 0);
    EXPECT_EQ(completedRaised, 1);
    EXPECT_TRUE(TheTutorial().IsTutorialCompleted());
    EXPECT_EQ(TheTutorial().ActiveArrow(), -1);
    EXPECT_FALSE(Active(TutorialPath));
    EXPECT_FALSE(Active(PilePath));
    EXPECT_TRUE(Active(BusPath));
    EXPECT_TRUE(Active(PoolPath));
    EXPECT_TRUE(Active(TrashPath));
    EXPECT_TRUE(ShowerZone().IsUnlocked());
    // Restart steps a single frame, so here the overlay has to be clear at once, with no fade to
    // wait for.
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
}

TEST_F(TutorialTest, AShowerZoneHiddenInTheSceneIsBoughtAgainAfterARestart) {
    auto scene = nlohmann::json::parse(sceneText);
    // Only the copy in memory changes. SetUp has already loaded the unedited scene, so the edit
    // takes effect with the Restart below and holds for the later one too.
    ObjectIn(scene, ShowerZonePath)["active"] = false;
    sceneText = scene.dump();
    Restart();
    CollectThePile();
    ASSERT_TRUE(Active(ShowerZonePath)) << "the zone popped up";
    BuyTheShower();
    Restart();
    // The scene text still says inactive, so the zone can be active here only because of what the
    // store kept.
    EXPECT_TRUE(Active(ShowerZonePath));
    EXPECT_TRUE(ShowerZone().IsUnlocked()) << "the zone replayed its record";
}

}  // namespace

namespace {

TEST_F(TutorialTest, TheMapWideTutorialTakesOverAndTheViewGoesToTheBusWithTheJoystickHeld) {
    CollectThePile();
    BuyTheShower();
    auto& global = *Object("/Prison/Guidance/GlobalTutorial").GetComponent<GlobalTutorial>();
    EXPECT_STREQ(global.Step(), "running");
    EXPECT_EQ(global.ActiveArrow(), 0) << "the arrow over the shower's floor";
    ASSERT_NE(global.PointerTarget(), nullptr);
    EXPECT_EQ(global.PointerTarget()->Object().Path(), "/Prison/Guidance/Arrow0");
    EXPECT_FALSE(Active("/Prison/Level1/Stations/Door0/Doorway")) << "door 0 is shut until the shower pays";
    world->StepFrames(2);
    EXPECT_TRUE(Object("/PlayersGUI").GetComponent<PlayersGUI>()->IsArrowEnabled())
        << "the arrow over the player";

    auto& brain = world->GetScene().System<Engine::CameraBrain>();
    auto& joystick = *Object("/Joystick").GetComponent<Engine::Joystick>();
    EXPECT_EQ(brain.LiveCamera()->Object().Path(), "/CameraRig/BusCam");
    // A copy of the position, so it stays put as the mark to measure from while the player's node
    // may move.
    const glm::vec3 stopped = Object("/Player").Node().Position();
    // The push is repeated before each of the 180 frames, so the stick is held throughout and not
    // just tapped once.
    for (int frame = 0; frame < 60 * 3; ++frame) {  // a finger keeps dragging while the bus is shown
        TestSupport::Push(joystick, 1, 0);
        world->StepFrames(1);
    }
    EXPECT_LT(glm::distance(Object("/Player").Node().Position(), stopped), 0.6f) << "the drag moved nothing";
    EXPECT_EQ(brain.LiveCamera()->Object().Path(), "/CameraRig/BusCam");
    // The bus view must outlast the frames stepped above, yet be over once this further wait has
    // passed.
    world->StepSeconds(2.5);
    EXPECT_EQ(brain.LiveCamera()->Object().Path(), "/CameraRig/PlayerCam") << "back to the player";
    EXPECT_TRUE(joystick.Enabled());
    EXPECT_GE(Object("/Prison/Level1/Stations/Bus").GetComponent<Bus>()->Trips(), 1)
        << "the bus came meanwhile";
}

}  // namespace
