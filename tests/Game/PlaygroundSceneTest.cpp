// The Playground, the first scene a person can play, loaded from its file and played with the
// joystick: paper from the printer's pickup point to the shelf, soap from its producer, the trash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

#include "Engine/Core/SceneNode.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/TextField.h"
#include "GameComponents.h"
#include "IdleGame/ObjectCreator.h"
#include "IdleGame/ObjectProducerZone.h"
#include "IdleGame/ObjectTransferZone.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/StackPresenterTrigger.h"
#include "IdleGame/StorageStackPresenter.h"
#include "IdleGame/ZoneFixture.h"
#include "Player/PlayerFixture.h"
#include "SceneSnapshot.h"

namespace {

using namespace Brenvik::IdleGame;
using Model::StackableObject;
using TestSupport::TicksOf;

// Loads the Playground scene from its file and plays it with the joystick, from simple walks to
// whole trips between the stations. The fixture loads the scene before each of its tests and finds
// objects by path; WalkTo steers the player, and WaitUntil steps the world until a condition holds
// or time runs out. Items reach the hands from the tray or the soap zone and leave them for the
// shelf or the trash, so a test must load before it delivers. PlayScripted makes a world of its
// own, so that two whole runs can be compared.
constexpr int Paper = 4;
constexpr int Soap = 5;

std::filesystem::path PlaygroundFile() {
    return std::filesystem::path(GK_SCENES_DIR) / "Playground.scene.json";
}

struct PlaygroundSceneTest : ::testing::Test {
    Engine::TestWorld world;
    Engine::Scene& scene = world.GetScene();

    void SetUp() override {
        const auto result = MakeGameSceneLoader().LoadFile(scene, PlaygroundFile());
        ASSERT_TRUE(result.Ok()) << result.Message();
    }
    // Throws when either the object or its component is absent, so callers can use the reference
    // without a test. GoogleTest reports the exception as a failure, with the path in its message.
    template <typename T>
    T& At(const char* path) {
        Engine::SceneObject* object = scene.Find(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (!found) throw std::logic_error(std::string("nothing at ") + path);
        return *found;
    }
    PlayerStackPresenter& Hands() { return At<PlayerStackPresenter>("/Player"); }
    StorageStackPresenter& Tray() { return At<StorageStackPresenter>("/PickupZone"); }
    StorageStackPresenter& Shelf() { return At<StorageStackPresenter>("/ShelfRack"); }
    // Returns nothing, as ASSERT_TRUE needs in a helper. The zone's position is read once, so the
    // zone must stay where it is during the walk.
    void WalkTo(const char* zone) {
        const glm::vec3 target = scene.Find(zone)->Node().Position();
        ASSERT_TRUE(TestSupport::WalkTo(world, At<Engine::Joystick>("/Joystick"),
                                        scene.Find("/Player")->Node(), target))
            << "did not reach " << zone;
    }
    void WaitUntil(const std::function<bool()>& done, double seconds, const char* what) {
        ASSERT_TRUE(world.StepUntil(done, seconds)) << what;
    }
    std::vector<int> Layers(const StackPresenter& stack) {
        std::vector<int> layers;
        for (const StackableObject* item : stack.Data()) layers.push_back(item->Layer());
        return layers;
    }
};

// A walk to every station, staying a while at each, then the state of the whole scene.
std::pair<std::vector<std::string>, std::vector<float>> PlayScripted(std::uint64_t seed) {
    Engine::TestWorld world(seed);
    Engine::Scene& scene = world.GetScene();
    const auto result = MakeGameSceneLoader().LoadFile(scene, PlaygroundFile());
    EXPECT_TRUE(result.Ok()) << result.Message();
    auto& joystick = *scene.FindComponent<Engine::Joystick>();
    // The order matters: paper comes before the shelf and soap before the trash, so each has
    // something to take.
    for (const char* zone : {"/PickupZone", "/ShelfZone", "/SoapZone", "/TrashZone", "/PickupZone"}) {
        EXPECT_TRUE(TestSupport::WalkTo(world, joystick, scene.Find("/Player")->Node(),
                                        scene.Find(zone)->Node().Position()))
            << zone;
        world.StepSeconds(2.5);
    }
    TestSupport::SceneSnapshot snapshot;
    for (const Engine::SceneNode* root : scene.RootNodes()) snapshot.Take(*root);
    return {snapshot.names, snapshot.values};
}

// Plays the same script twice from seed 7 and compares names, then values. The names must agree
// first, because only then do the values at one index belong to the same object.
TEST(PlaygroundDeterminism, TheSameSeedAndInputGiveTheSameRunBitForBit) {
    const auto first = PlayScripted(7);
    const auto second = PlayScripted(7);
    ASSERT_EQ(first.first, second.first) << "the same objects, made and destroyed alike";
    EXPECT_EQ(std::count(first.first.begin(), first.first.end(), std::string("/ShelfRack/Top/Paper")), 5)
        << "the walk stocked the shelf, so there was something to differ";
    // memcmp reads as many bytes as the first run has, so the sizes must agree before it.
    ASSERT_EQ(first.second.size(), second.second.size());
    EXPECT_EQ(std::memcmp(first.second.data(), second.second.data(), first.second.size() * sizeof(float)), 0);
}

TEST(PlaygroundFile, HasNoFaults) {
    const auto faults = MakeGameSceneLoader().Check(PlaygroundFile());
    EXPECT_TRUE(faults.empty()) << Engine::JoinErrors(faults);
}

TEST_F(PlaygroundSceneTest, ThePlayerWalksAtItsAgentsSpeedWithTheJoystickHeld) {
    const auto& agent = At<Engine::NavAgent>("/Player");
    EXPECT_FALSE(agent.AutoBraking()) << "braking for a point just ahead would hold it below speed";
    TestSupport::Push(At<Engine::Joystick>("/Joystick"), 0, 1);
    // The first half second gets the agent up to speed and is left out of the measure.
    world.StepSeconds(0.5);
    const glm::vec3 from = scene.Find("/Player")->Node().Position();
    world.StepSeconds(0.5);
    const float walked = glm::distance(scene.Find("/Player")->Node().Position(), from);
    EXPECT_NEAR(walked / 0.5f, agent.Speed(), 0.02f * agent.Speed());
}

TEST_F(PlaygroundSceneTest, TheJoystickWalksThePlayerTheWayItIsPushedOnTheScreen) {
    // The player's movement turns the joystick by 45 degrees, so the camera looks along that
    // diagonal: a push up the screen walks away from the camera, a push right walks to its right.
    const Engine::SceneNode& camera = scene.Find("/Main Camera")->Node();
    // The height is dropped and the length made 1 again, so a tilt of the camera does not count
    // against a walk along the floor.
    const glm::vec3 away = glm::normalize(glm::vec3(camera.Forward().x, 0, camera.Forward().z));
    const glm::vec3 right = glm::normalize(glm::vec3(camera.Right().x, 0, camera.Right().z));
    struct Case {
        float h, v;
        glm::vec3 expected;
    };
    for (const Case& c : {Case{0, 1, away}, Case{1, 0, right}, Case{0, -1, -away}, Case{-1, 0, -right}}) {
        TestSupport::Push(At<Engine::Joystick>("/Joystick"), c.h, c.v);
        world.StepSeconds(0.2);  // turned and up to speed
        const glm::vec3 from = scene.Find("/Player")->Node().Position();
        world.StepSeconds(0.3);
        const glm::vec3 walked = scene.Find("/Player")->Node().Position() - from;
        EXPECT_GT(glm::dot(glm::normalize(walked), c.expected), 0.99f) << "push " << c.h << ", " << c.v;
    }
}

TEST_F(PlaygroundSceneTest, AScriptedWalkTakesPaperFromThePrinterToTheShelf) {
    WalkTo("/PickupZone");
    WaitUntil([&] { return Hands().Count() == Hands().Capacity(); }, 15.0, "a full load of paper");
    // A copy of the pointers, taken before the hands empty, to compare with the shelf by item and
    // by order.
    const std::vector<StackableObject*> carried = Hands().Data();
    WalkTo("/ShelfZone");
    WaitUntil([&] { return Hands().Count() == 0; }, 5.0, "everything handed over");
    // Empty hands mean that the last paper has left, not that it has arrived, so it gets half a
    // second more.
    world.StepSeconds(0.5);
    EXPECT_EQ(Shelf().Data(), carried) << "oldest first";
    EXPECT_EQ(Layers(Shelf()), std::vector<int>(5, Paper));
    for (const StackableObject* item : carried)
        EXPECT_TRUE(item->View()->IsChildOf(scene.Find("/ShelfRack")->Node()));
    EXPECT_EQ(At<Engine::TextField>("/ShelfZone/Count/Text").Text(), "5/6");
}

// Logs the frame of each arrival in the hands and of the first entry into the zone, then compares
// them with the rhythm counted in ticks. The tray is filled first, so that no arrival has to wait
// for the printer.
TEST_F(PlaygroundSceneTest, ThePickupPointHandsOutAtItsRhythmUpToTheCarriedCapacity) {
    auto& creator = At<ObjectCreator>("/Printer");
    WaitUntil([&] { return creator.IStackIsFull(); }, 10.0, "the printer fills its tray");
    EXPECT_EQ(Tray().Count(), 8);

    std::vector<std::uint64_t> frames;
    auto arrivals = Hands().AddedForTutorial.Subscribe(
        [&](StackableObject*) { frames.push_back(world.GetTime().FrameCount()); });
    std::uint64_t enteredAt = 0;
    auto entered = At<StackPresenterTrigger>("/PickupZone").Enter.Subscribe([&](StackPresenter*) {
        // 0 stands for not entered yet, so only the first entry is kept.
        if (enteredAt == 0) enteredAt = world.GetTime().FrameCount();
    });
    WalkTo("/PickupZone");
    world.StepSeconds(3.0);
    const std::uint64_t n = TicksOf(At<ObjectTransferZone>("/PickupZone").InteracionTime());
    ASSERT_EQ(frames.size(), 5u);
    // The frame of the entry counts as the first of the n ticks, hence n - 1; each later item
    // needs n + 1. With n = 30 and an entry at frame 100, the first items come at 129, 160 and
    // 191.
    EXPECT_EQ(frames[0], enteredAt + n - 1);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], n + 1);
    // 8 in the tray less 5 taken leaves 3, so more than 3 must include new paper.
    EXPECT_GT(Tray().Count(), 3) << "the printer resumed after the first take";
    EXPECT_FALSE(scene.Find("/Printer/Hint/Text")->ActiveSelf());
}

// Loads soap below paper, so the shelf has to pass over the older items to reach the paper, and
// the trash then finds only soap.
TEST_F(PlaygroundSceneTest, TheShelfTakesOnlyPaperAndTheTrashDestroysWhatItTakesAfterItsFlight) {
    WalkTo("/SoapZone");
    WaitUntil([&] { return Hands().Count() == 2; }, 5.0, "soap");
    WalkTo("/PickupZone");  // a third soap may come on the way out
    WaitUntil([&] { return Hands().Count() == 5; }, 15.0, "paper on top");
    const std::vector<int> layers = Layers(Hands());
    const auto soaps = std::count(layers.begin(), layers.end(), Soap);
    // A third soap is a matter of timing, so the count is not fixed; fewer than 5 leaves at least
    // one paper for the shelf.
    ASSERT_TRUE(soaps >= 2 && soaps < 5);
    // Soap is 5 and paper 4, so a stack such as 5, 5, 4, 4, 4 falls from bottom to top and is
    // sorted when read backwards.
    ASSERT_TRUE(std::is_sorted(layers.rbegin(), layers.rend())) << "soap below, paper on top";
    const std::vector<StackableObject*> papers(Hands().Data().begin() + soaps, Hands().Data().end());
    WalkTo("/ShelfZone");
    WaitUntil([&] { return Hands().Count() == soaps; }, 5.0, "the papers handed over");
    world.StepSeconds(1.0);
    EXPECT_EQ(Shelf().Data(), papers);
    EXPECT_EQ(Layers(Hands()), std::vector<int>(static_cast<std::size_t>(soaps), Soap))
        << "the shelf takes no soap";

    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    Engine::Ref<Engine::SceneObject> first = &Hands().Data()[0]->View()->Object();
    double thrownAt = -1.0;
    auto thrown = Hands().Removed.Subscribe([&](StackableObject* item) {
        // Compares the objects themselves, so other soaps thrown away do not overwrite the time.
        if (&item->View()->Object() == first.Get()) thrownAt = world.GetTime().Elapsed();
    });
    WalkTo("/TrashZone");
    WaitUntil([&] { return thrownAt >= 0.0; }, 2.0, "the oldest soap thrown away");
    EXPECT_TRUE(first);
    WaitUntil([&] { return !first; }, 1.2, "the thrown soap is destroyed");
    EXPECT_NEAR(world.GetTime().Elapsed() - thrownAt, 1.0, 0.05) << "after its flight";
}

// A full player in the zone must leave the timer at 0; once a paper is taken away by hand, the
// timer starts and one soap fills the gap.
TEST_F(PlaygroundSceneTest, AFullLoadAtTheSoapProducerStartsNoTimerUntilAnItemLeaves) {
    WalkTo("/PickupZone");
    WaitUntil([&] { return Hands().Count() == 5; }, 15.0, "a full load of paper");
    WalkTo("/SoapZone");
    auto& producer = At<ObjectProducerZone>("/SoapZone");
    world.StepSeconds(1.0);
    EXPECT_EQ(producer.Timer().TimeLeft(), 0.0f);
    EXPECT_EQ(Hands().Count(), 5);

    Hands().RemoveAt(0);
    world.StepFrames(2);
    EXPECT_GT(producer.Timer().TimeLeft(), 0.0f) << "the next frame's test starts it";
    WaitUntil([&] { return Hands().Count() == 5; }, producer.InteracionTime() + 0.1,
              "a soap one period later");
    EXPECT_EQ(Hands().Data().back()->Layer(), Soap);
}

}  // namespace
