// The guide arrow above the player: shown and hidden by the map-wide tutorial's pointer, hidden by
// itself near the target, one animation at a time.
#include "Game/Player/PlayersGUI.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneNode.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiGroup.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Player/GUIRotator.h"
#include "IdleGame/SetSetting.h"

namespace {

using TestSupport::SetSetting;

// Shows and hides a guide arrow by the tutorial's events and by the player's distance to the
// target. PointerShown hands the GUI a target, which reaches the rotator as the arrow appears;
// PointerHidden clears the target and disables the rotator. SetUp runs half a second after the
// start, so that each test begins with the arrow already hidden. After an event a test must let
// the animation end before Shown or Hidden can hold.
struct PlayersGUITest : ::testing::Test {
    Engine::TestWorld world;
    GlobalTutorial& tutorial = world.Make<GlobalTutorial>("GlobalTutorial");
    Engine::SceneObject& player = world.CreateObject("Player");
    Engine::SceneObject& target = world.CreateObject("Target");
    PlayersGUI& gui = world.Make<PlayersGUI>("PlayersGUI");
    Engine::UiGroup& arrow = world.Make<Engine::UiGroup>("Arrow", &gui.Node());
    GUIRotator& rotator = *arrow.Object().AddComponent<GUIRotator>();

    void SetUp() override {
        target.Node().SetPosition({10, 0, 0});
        SetSetting(gui, "_globalTutorial", &tutorial);
        SetSetting(gui, "_arrow", &arrow);
        SetSetting(gui, "_gUIRotator", &rotator);
        SetSetting(gui, "_objectForFollow", &player.Node());
        SetSetting(rotator, "_arrow", &arrow.Node());
        world.Start();
        world.StepSeconds(0.5);
    }
    // The comparisons are exact, so this is true only once an animation has ended; halfway neither
    // this nor Hidden holds.
    bool Shown() const {
        return arrow.Opacity() == 1.0f && arrow.Node().LocalScale() == glm::vec3(PlayersGUI::RestSize);
    }
    bool Hidden() const { return arrow.Opacity() == 0.0f && arrow.Node().LocalScale() == glm::vec3(0.0f); }
};

TEST_F(PlayersGUITest, ItHidesAfterTheStartAndShowsAtThePointersTargetAboveThePlayer) {
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(gui.IsArrowEnabled());
    tutorial.PointerShown.Invoke(&target.Node(), false);
    world.StepSeconds(0.6);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(rotator.Target(), &target.Node());
    EXPECT_TRUE(rotator.Enabled());
    player.Node().SetPosition({0, 0, 3});
    world.StepFrames(1);
    EXPECT_EQ(gui.Node().Position(), glm::vec3(0, 0.7f, 3)) << "it travels with the player, at its offset";

    tutorial.PointerHidden.Invoke();
    world.StepSeconds(0.6);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(rotator.Target(), nullptr);
    EXPECT_FALSE(rotator.Enabled());
}

TEST_F(PlayersGUITest, ItHidesNearTheTargetAndShowsAgainWhenThePlayerWalksAway) {
    tutorial.PointerShown.Invoke(&target.Node(), false);
    world.StepSeconds(0.6);
    // The target floats above its place: only the distance along the floor counts.
    target.Node().SetPosition({10, 3, 0});
    // The floor distance is 0.5 while the distance in space is about 3.04, so the two measures
    // part clearly here.
    player.Node().SetPosition({9.5f, 0, 0});
    world.StepSeconds(0.6);
    EXPECT_TRUE(Hidden());
    // No pointer event comes with this move, so the GUI must still know its target while the arrow
    // is hidden.
    player.Node().SetPosition({5, 0, 0});
    world.StepSeconds(0.6);
    EXPECT_TRUE(Shown());
}

TEST_F(PlayersGUITest, ANewAnimationStopsTheOneRunningSoTheLastWordHolds) {
    tutorial.PointerShown.Invoke(&target.Node(), false);
    world.StepSeconds(0.15);  // halfway through growing
    tutorial.PointerHidden.Invoke();
    world.StepFrames(1);
    // Animations may run on the node or on the group, so both counts are added; a grow left beside
    // the hide would make 2.
    EXPECT_LE(Engine::Tweens::CountOf(arrow.Node()) + Engine::Tweens::CountOf(arrow), 1u);
    world.StepSeconds(0.6);
    EXPECT_TRUE(Hidden()) << "the grow did not go on over the hide";
}

}  // namespace
