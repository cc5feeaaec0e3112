// The overview's follow point moves once, after its delay, to where its target stands then.
#include "Game/Guidance/AllView.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "IdleGame/SetSetting.h"

namespace {

using TestSupport::SetSetting;

// Raises the tutorial's end, steps the time through a delay of 1 s and a move of 2 s, and compares
// the follow point with its target on the way. The same end is then raised again with the target
// elsewhere.
TEST(AllViewTest, TheEndMovesTheFollowPointOnceAfterTheDelayToWhereTheTargetStandsThen) {
    Engine::TestWorld world;
    auto& tutorial = world.Make<GlobalTutorial>("GlobalTutorial");
    auto& mover = world.CreateObject("FollowPoint");
    auto& target = world.CreateObject("Overview");
    auto& view = world.Make<AllView>("AllView");
    SetSetting(view, "_followMover", &mover.Node());
    SetSetting(view, "_targetPosition", &target.Node());
    SetSetting(view, "_globalTutorial", &tutorial);
    SetSetting(view, "_delay", 1.0f);
    SetSetting(view, "_duration", 2.0f);
    world.Start();

    tutorial.GloalTutorialCompleted.Invoke();
    target.Node().SetPosition({0, 0, 20});  // moved during the delay: the point goes where it is then
    world.StepSeconds(0.9);
    EXPECT_EQ(mover.Node().Position(), glm::vec3(0.0f)) << "still waiting";
    // Two seconds have passed in all, one of them moving, so the point is near 10 of the 20 units.
    world.StepSeconds(1.1);
    EXPECT_NEAR(mover.Node().Position().z, 10.0f, 0.5f) << "halfway, linearly";
    // Reaches 3.2 s, just past the end of delay and move together.
    world.StepSeconds(1.2);
    EXPECT_EQ(mover.Node().Position(), glm::vec3(0, 0, 20));

    target.Node().SetPosition({0, 0, -20});
    tutorial.GloalTutorialCompleted.Invoke();
    // Longer than the 3 s a whole delay and move would take.
    world.StepSeconds(4.0);
    EXPECT_EQ(mover.Node().Position(), glm::vec3(0, 0, 20)) << "a second end moves nothing";
}

}  // namespace
