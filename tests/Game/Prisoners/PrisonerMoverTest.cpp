/*
 * Drives PrisonerMover on the open floor and checks walking, facing, following, animation and
 * outfits from outside. The movement tests give a target with an offset, and sometimes a look
 * target, then step the world until PathEnded or for a fixed time and compare the pose. Targets
 * are scene nodes, not fixed points, so several tests move a target, or its parent, after it was
 * set. The outfit and angry tests check results directly after the call, without stepping.
 */
#include "Game/Prisoners/PrisonerMover.h"

#include <gtest/gtest.h>

#include "PrisonerFixture.h"

namespace {

using TestSupport::PrisonerFixture;

TEST(PrisonerMoverTest, WalksToTheTargetWithItsOffsetAndOnlyThenHasArrived) {
    PrisonerFixture f;
    PrisonerMover& prisoner = f.MakePrisoner({0, 0, 0});
    Engine::SceneObject& near = f.MakePoint({0.5f, 0, 0}, "Near");
    Engine::SceneObject& far = f.MakePoint({10, 0, 0}, "Far");
    f.world.Start();
    prisoner.SetTarget(near, {0, 0, 0});
    // Arriving here first matters: the agent then holds a finished path, which must not count as
    // arrival at the next target.
    ASSERT_TRUE(f.world.StepUntil([&] { return prisoner.PathEnded(); }, 3.0));

    // Right after a new target the agent still walks to the old one: not arrived.
    prisoner.SetTarget(far, {0, 0, 2});
    EXPECT_FALSE(prisoner.PathEnded());
    f.world.StepFrames(2);
    EXPECT_FALSE(prisoner.PathEnded());
    ASSERT_TRUE(f.world.StepUntil([&] { return prisoner.PathEnded(); }, 6.0));
    // The offset is added to the target's position, so (10, 0, 0) with (0, 0, 2) ends at (10, 0,
    // 2). The 0.2 leaves room for the agent's stopping distance of 0.1.
    EXPECT_LT(PrisonerFixture::FlatDistance(prisoner.Node().Position(), {10, 0, 2}), 0.2f);
}

TEST(PrisonerMoverTest, FacesTheLookTargetOrElseTheTargetItself) {
    PrisonerFixture f;
    PrisonerMover& prisoner = f.MakePrisoner({0, 0, 0});
    Engine::SceneObject& point = f.MakePoint({5, 0, 0});
    Engine::SceneObject& shop = f.MakePoint({5, 0, 5}, "Shop");
    f.world.Start();
    prisoner.SetTarget(point, {0, 0, 0});
    f.world.StepSeconds(0.5);
    // With no look target the prisoner faces the point itself, which lies along +x.
    EXPECT_GT(prisoner.Node().Forward().x, 0.99f);
    // The same point is set again, now with a look target. From (5, 0, 0) the shop at (5, 0, 5)
    // lies along +z, so walking direction and final facing differ.
    prisoner.SetTarget(point, {0, 0, 0}, &shop.Node());
    f.world.StepUntil([&] { return prisoner.PathEnded(); }, 4.0);
    f.world.StepSeconds(0.1);
    EXPECT_GT(prisoner.Node().Forward().z, 0.99f);
}

TEST(PrisonerMoverTest, TurnsAgainWhenItsLookTargetIsCarriedOrItIsTurnedFromOutside) {
    PrisonerFixture f;
    PrisonerMover& prisoner = f.MakePrisoner({0, 0, 0});
    Engine::SceneObject& point = f.MakePoint({0, 0, 0});
    Engine::SceneObject& rack = f.MakePoint({0, 0, 0}, "Rack");
    Engine::SceneObject& shop = f.MakePoint({0, 0, 5}, "Shop");
    // The rack sits at the origin, so turning it by 90 degrees swings the shop from (0, 0, 5) to
    // (5, 0, 0) while the shop's own local position stays the same. A check of local position
    // alone would miss the move.
    shop.Node().SetParent(&rack.Node());
    f.world.Start();
    prisoner.SetTarget(point, {0, 0, 0}, &shop.Node());
    f.world.StepSeconds(0.5);
    EXPECT_GT(prisoner.Node().Forward().z, 0.99f);
    // The look target's parent carries it round to the prisoner's right.
    rack.Node().SetEulerAngles({0, 90, 0});
    f.world.StepFrames(2);
    EXPECT_GT(prisoner.Node().Forward().x, 0.99f);
    // Turned away by something else, it turns back at the next step.
    prisoner.Node().SetEulerAngles({0, 180, 0});
    f.world.StepFrames(2);
    EXPECT_GT(prisoner.Node().Forward().x, 0.99f);
}

TEST(PrisonerMoverTest, TrailsAMovingLeaderAtTheOffset) {
    PrisonerFixture f;
    PrisonerMover& leader = f.MakePrisoner({0, 0, 0});
    PrisonerMover& follower = f.MakePrisoner({0, 0, -3});
    Engine::SceneObject& goal = f.MakePoint({0, 0, 15});
    f.world.Start();
    leader.SetTarget(goal, {0, 0, 0});
    // The leader is both target and look target, so the follower's goal moves as long as the
    // leader walks.
    follower.SetTarget(leader.Object(), {0, 0, -1}, &leader.Node());
    ASSERT_TRUE(f.world.StepUntil([&] { return leader.PathEnded() && follower.PathEnded(); }, 10.0));
    // The leader ends near z 15 and the follower one unit behind, at 14. Each may stop 0.1 short,
    // hence the wider tolerance of 0.3.
    EXPECT_LT(PrisonerFixture::FlatDistance(follower.Node().Position(), {0, 0, 14}), 0.3f);
}

TEST(PrisonerMoverTest, FollowsATargetCarriedAwayByItsParentAfterArriving) {
    PrisonerFixture f;
    PrisonerMover& prisoner = f.MakePrisoner({0, 0, 0});
    Engine::SceneObject& bus = f.MakePoint({0, 0, 3}, "Bus");
    Engine::SceneObject& door = f.MakePoint({0, 0, 3}, "Door");
    door.Node().SetParent(&bus.Node());
    f.world.Start();
    prisoner.SetTarget(door, {1, 0, 0});
    ASSERT_TRUE(f.world.StepUntil([&] { return prisoner.PathEnded(); }, 4.0));
    f.world.StepSeconds(0.2);  // standing: the door has not moved since the plan
    // The door itself keeps its place on the bus; the bus drives off.
    bus.Node().SetPosition({4, 0, 3});
    f.world.StepFrames(2);
    // Arrival is not final: PathEnded must turn false again without a new SetTarget once the
    // target's world position changes.
    EXPECT_FALSE(prisoner.PathEnded());
    ASSERT_TRUE(f.world.StepUntil([&] { return prisoner.PathEnded(); }, 4.0));
    // The bus moves the door from (0, 0, 3) to (4, 0, 3), and the offset of 1 along x makes the
    // goal (5, 0, 3).
    EXPECT_LT(PrisonerFixture::FlatDistance(prisoner.Node().Position(), {5, 0, 3}), 0.2f);
}

TEST(PrisonerMoverTest, SpeedParameterFollowsTheAgent) {
    PrisonerFixture f;
    PrisonerMover& prisoner = f.MakePrisoner({0, 0, 0});
    Engine::SceneObject& goal = f.MakePoint({0, 0, 20});
    f.world.Start();
    prisoner.SetTarget(goal, {0, 0, 0});
    // At acceleration 20 the agent reaches its speed of 4 in about 0.2 seconds, and after 1.5
    // seconds it is still far from the goal at 20.
    f.world.StepSeconds(1.5);
    // Full speed reads as 1, not 4, so the parameter is a share of the agent's speed.
    EXPECT_NEAR(prisoner.Animator()->GetFloat("Speed"), 1.0f, 0.05f);
    f.world.StepUntil([&] { return prisoner.PathEnded(); }, 10.0);
    // The extra half second gives the agent time to come to rest and the parameter time to fall to
    // 0.
    f.world.StepSeconds(0.5);
    EXPECT_NEAR(prisoner.Animator()->GetFloat("Speed"), 0.0f, 0.01f);
}

TEST(PrisonerMoverTest, OutfitsFollowTheRoadAndTheUniformLeavesTheDirtyOutfitOn) {
    using Outfit = PrisonerMover::Outfit;
    PrisonerFixture f;
    PrisonerMover& prisoner = f.MakePrisoner({0, 0, 0});
    f.world.Start();
    const auto worn = [&](const char* suit) { return prisoner.Node().Find(suit)->Object().ActiveSelf(); };
    Engine::ParticleEffect& poof =
        *prisoner.Node().Find("Poof")->Object().GetComponent<Engine::ParticleEffect>();

    prisoner.EnableDirtySuit();
    EXPECT_EQ(prisoner.CurrentOutfit(), Outfit::Dirty);
    // Putting on the dirty outfit plays no poof, whereas the change to the uniform below does.
    EXPECT_FALSE(poof.IsPlaying());
    prisoner.EnableSuit();  // straight from dirty: the dirty outfit stays on under the uniform
    EXPECT_TRUE(worn("Dirty"));
    EXPECT_TRUE(worn("Uniform"));
    EXPECT_EQ(prisoner.CurrentOutfit(), Outfit::Uniform);
    EXPECT_TRUE(poof.IsPlaying());
    // Both the dirty outfit and the uniform are on at this point, so the change to clean has to
    // take off two outfits, not just the current one.
    prisoner.EnableWashedSuit();
    EXPECT_FALSE(worn("Dirty"));
    EXPECT_FALSE(worn("Uniform"));
    EXPECT_EQ(prisoner.CurrentOutfit(), Outfit::Clean);
}

TEST(PrisonerMoverTest, AngryLookSetsTheParameterAndShowsTheEffect) {
    PrisonerFixture f;
    PrisonerMover& prisoner = f.MakePrisoner({0, 0, 0});
    f.world.Start();
    // The fixture switched this object off, so the first check below sees a real change, and the
    // second sees it undone.
    Engine::SceneObject& effect = prisoner.Node().Find("Angry")->Object();
    prisoner.ChangeAngryAnimation(true);
    EXPECT_TRUE(prisoner.Animator()->GetBool("IsAngry"));
    EXPECT_TRUE(effect.ActiveSelf());
    prisoner.ChangeAngryAnimation(false);
    EXPECT_FALSE(prisoner.Animator()->GetBool("IsAngry"));
    EXPECT_FALSE(effect.ActiveSelf());
}

}  // namespace
