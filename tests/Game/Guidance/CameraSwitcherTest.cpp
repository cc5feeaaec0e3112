// The camera switcher's pans: which camera is live when, and the joystick let go and held meanwhile.
#include "Game/Guidance/CameraSwitcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Camera/CameraBrain.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Core/SceneNode.h"
#include "Game/Player/PlayerFixture.h"
#include "Game/Player/PlayerMovement.h"
#include "IdleGame/SetSetting.h"

namespace {

using namespace TestSupport;

// Calls the camera switcher's reactions directly and samples which virtual camera is live as time
// is stepped. Cameras are identified by their index in one list, the same list the switcher gets.
// A pan shows its camera for a set time, holds the joystick meanwhile and then returns to the
// player's camera. The switcher remembers its first pointer and first prisoner, so the order of
// calls matters and each timed case gets a new switcher.
constexpr float DelayChangeCamera = 2.0f;

struct CameraSwitcherTest : ::testing::Test, PlayerFixture {
    PlayerMovement& movement = *body.AddComponent<PlayerMovement>();
    std::vector<Engine::VirtualCamera*> cameras;
    CameraSwitcher* switcher = nullptr;
    Engine::SceneObject& pointed = world.CreateObject("Pointed");
    Engine::SceneObject& prisoner = world.CreateObject("Prisoner");

    void SetUp() override {
        SetSetting(movement, "_joystick", &joystick);
        // The position in the list is the camera's number, so the six must be added in order and
        // before the list is handed to the switcher.
        for (int i = 0; i < 6; ++i)
            cameras.push_back(&world.Make<Engine::VirtualCamera>("Camera" + std::to_string(i)));
        switcher = &world.Make<CameraSwitcher>("CameraSwitcher");
        SetSetting(*switcher, "_virtualCameras", cameras);
        SetSetting(*switcher, "_joystick", &joystick);
        SetSetting(*switcher, "_delayChangeCamera", DelayChangeCamera);
        world.Start();
    }
    // Turns the live camera into its index in the list, or -1 when the live camera is not one of
    // the six or there is none.
    int Live() {
        Engine::VirtualCamera* live = world.GetScene().System<Engine::CameraBrain>().LiveCamera();
        for (std::size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i] == live) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(CameraSwitcherTest, AFingerHeldOnTheJoystickDuringAPanMovesNothingAndWalksAgainAfterIt) {
    world.StepFrames(1);
    EXPECT_EQ(Live(), CameraSwitcher::PlayerCamNumber);
    Push(joystick, 0, 1);
    world.StepSeconds(0.5);
    // Without this check the test could pass with a player who never walked at all.
    ASSERT_GT(glm::length(Position()), 1.0f) << "the player walks before the pan";

    switcher->OnPointerShown(&pointed.Node(), false);  // the first pointer: the bus is shown
    world.StepSeconds(0.3);
    EXPECT_EQ(Live(), CameraSwitcher::BusCamFollow);
    EXPECT_EQ(joystick.Direction(), glm::vec2(0.0f)) << "the joystick was let go";
    const glm::vec3 stopped = Position();
    // The push is repeated before each frame, so the joystick has many chances to start again
    // during the pan.
    for (int frame = 0; frame < 60 * 4; ++frame) {  // the finger keeps dragging for four seconds
        Push(joystick, 0, 1);
        world.StepFrames(1);
    }
    EXPECT_LT(glm::distance(Position(), stopped), 0.6f) << "within the agent's braking, no further";
    EXPECT_EQ(Live(), CameraSwitcher::BusCamFollow);

    // About 5.3 s after the pointer was shown, which is past the end of the bus pan.
    world.StepSeconds(1.0);
    EXPECT_EQ(Live(), CameraSwitcher::PlayerCamNumber);
    const glm::vec3 back = Position();
    Push(joystick, 0, 1);
    world.StepSeconds(0.5);
    EXPECT_GT(glm::distance(Position(), back), 1.0f) << "the joystick is on again";
}

TEST_F(CameraSwitcherTest, EachReactionShowsItsCameraForItsTimeAndThenThePlayer) {
    struct Case {
        std::string name;
        std::function<void(CameraSwitcherTest&)> act;
        // (seconds after the act, the live camera then)
        std::vector<std::pair<double, int>> timeline;
    };
    // The first pointer is used up here, and six seconds let its pan end, so the second call is a
    // later pointer starting from the player's camera.
    const auto laterPointer = [](bool hr) {
        return [hr](CameraSwitcherTest& t) {
            t.switcher->OnPointerShown(nullptr, true);  // the first pointer, whatever its flag, shows the bus
            t.world.StepSeconds(6.0);
            t.switcher->OnPointerShown(&t.pointed.Node(), hr);
        };
    };
    // Times count from the end of the act and sit a little before and after each expected switch,
    // which leaves room for frame steps.
    const std::vector<Case> cases = {
        {"first pointer",
         [](CameraSwitcherTest& t) { t.switcher->OnPointerShown(&t.pointed.Node(), false); },
         {{0.2, 5}, {4.8, 5}, {5.3, 0}}},
        {"later pointer",
         laterPointer(false),
         {{0.2, 1}, {DelayChangeCamera - 0.2, 1}, {DelayChangeCamera + 0.3, 0}}},
        {"later pointer to the hiring room", laterPointer(true), {{0.2, 0}, {DelayChangeCamera + 0.3, 0}}},
        {"first assistant",
         [](CameraSwitcherTest& t) { t.switcher->OnAssistantUnlock(); },
         {{0.2, 2}, {5.8, 2}, {6.3, 0}}},
        {"prisoner released from the first cell",
         [](CameraSwitcherTest& t) {
             // The report alone only sets whom the camera follows; the pool arrival starts the
             // pan. Camera 3 holds until about 14 s, then camera 1 is still live at 15.8 s, and
             // the player's camera is back by 18.3 s.
             t.switcher->OnPrisonerEmptyed(&t.prisoner.Node());
             t.switcher->OnPoolPrisonerAdded();
         },
         {{0.2, 3},
          {13.8, 3},
          {14.2, 1},
          {14 + DelayChangeCamera - 0.2, 1},
          {14 + 2 * DelayChangeCamera + 0.3, 0}}},
        {"tutorial done while a return is pending",
         [](CameraSwitcherTest& t) {
             // This pan would return about 6 s after it began, so 5 s into the timeline. Camera 4
             // must hold past 3.8 s and the player's camera must stay live past that older return.
             t.switcher->OnAssistantUnlock();
             t.world.StepSeconds(1.0);
             t.switcher->OnTutorialCompleted();
         },
         {{0.2, 4}, {3.8, 4}, {4.3, 0}, {6.0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSwitcherTest& t = *this;
        // A fresh switcher for each case, on the same world.
        world.GetScene().Destroy(switcher->Object());
        world.StepFrames(1);
        // A reused switcher would have its first pointer and first prisoner behind it and would
        // take the later branch in the following cases.
        switcher = &world.Make<CameraSwitcher>("CameraSwitcher");
        SetSetting(*switcher, "_virtualCameras", cameras);
        SetSetting(*switcher, "_joystick", &joystick);
        SetSetting(*switcher, "_delayChangeCamera", DelayChangeCamera);
        world.StepFrames(2);
        ASSERT_EQ(Live(), 0);
        c.act(t);
        double now = 0.0;
        for (const auto& [at, camera] : c.timeline) {
            // The timeline holds absolute times, so only the difference is stepped: from 0.2 to
            // 4.8 that is 4.6 s.
            world.StepSeconds(at - now);
            now = at;
            EXPECT_EQ(Live(), camera) << "at " << at << " s";
        }
    }
}

TEST_F(CameraSwitcherTest, OnlyTheFirstPrisonerReportedIsFollowed) {
    switcher->OnPrisonerEmptyed(&prisoner.Node());
    // The second report names another node, so a switcher that took the latest one would fail the
    // next check.
    switcher->OnPrisonerEmptyed(&pointed.Node());
    EXPECT_EQ(cameras[CameraSwitcher::PrisonerCamNumber]->FollowTarget(), &prisoner.Node());
    EXPECT_EQ(switcher->CurrentCamera(), CameraSwitcher::PlayerCamNumber) << "no switch on the report";
}

}  // namespace
