/*
 * Builds small trees of nodes and checks where they stand in the world after turns, moves,
 * scalings and changes of parent. The expected numbers rest on forward being +Z, right +X and up
 * +Y. The later tests read a world value first, change a node or one of its ancestors, and read
 * again, so that a kept value which was not refreshed shows up. WorldStamp is checked the same
 * way: it must rise when the placement changes and stay put otherwise.
 */
#include <functional>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Compares each component by absolute difference, so eps does not grow with the size of the
// numbers.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Compares rotations and not angles, since different triples can stand for one rotation. The
// angles themselves only have to lie in the range: a turn of 350 may not come back as -10, nor a
// full turn as 360.
TEST(SceneNodeTest, EulerAnglesRoundTripInZeroTo360) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 0}, {45, 270, 180}, {0, 359, 1}};
    for (auto e : cases) {
        glm::vec3 back = SceneNode::EulerFromQuat(SceneNode::QuatFromEuler(e));
        glm::quat a = SceneNode::QuatFromEuler(e), b = SceneNode::QuatFromEuler(back);
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good a
        // match as 1.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // A turn of 90 about Y takes forward to right; 90 about X tips forward down.
    ExpectNear(SceneNode::QuatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(SceneNode::QuatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST(SceneNodeTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
    TestWorld world;
    auto& parent = world.CreateObject("P");
    parent.Node().SetPosition({5, 0, 0});
    parent.Node().SetEulerAngles({0, 90, 0});
    parent.Node().SetLocalScale({2, 2, 2});
    auto& child = world.CreateObject("C");
    child.Node().SetPosition({5, 0, 2});

    // With one argument the world placement is kept. The child stands (0, 0, 2) from the parent;
    // undoing the quarter turn gives (-2, 0, 0), and halving that for the scale gives the local
    // (-1, 0, 0).
    child.Node().SetParent(&parent.Node());
    ExpectNear(child.Node().Position(), {5, 0, 2});
    ExpectNear(child.Node().LossyScale(), {1, 1, 1});
    ExpectNear(child.Node().LocalPosition(), {-1, 0, 0});

    // Back at the root the local position is (5, 0, 2) again, and passing false keeps that one.
    // Doubled and turned it is (4, 0, -10), so the child lands at (9, 0, -10).
    child.Node().SetParent(nullptr);
    child.Node().SetParent(&parent.Node(), false);
    ExpectNear(child.Node().Position(), parent.Node().TransformPoint({5, 0, 2}));
    EXPECT_EQ(child.Path(), "/P/C");
    EXPECT_EQ(world.GetScene().Find("/P/C"), &child);
}

TEST(SceneNodeTest, LookAtRotateAndChildOrder) {
    TestWorld world;
    auto& a = world.CreateObject("A");
    a.Node().LookAt({3, 0, 0});
    ExpectNear(a.Node().Forward(), {1, 0, 0});
    ExpectNear(a.Node().Up(), {0, 1, 0});
    // Adds to the turn LookAt made: 90 and 90 about Y leave forward at -Z.
    a.Node().Rotate({0, 90, 0});
    ExpectNear(a.Node().Forward(), {0, 0, -1});

    auto& c1 = world.CreateObject("C1", &a.Node());
    auto& c2 = world.CreateObject("C2", &a.Node());
    EXPECT_EQ(c2.Node().SiblingIndex(), 1u);
    c2.Node().SetSiblingIndex(0);
    EXPECT_EQ(&a.Node().Child(0), &c2.Node());
    EXPECT_EQ(c1.Node().SiblingIndex(), 1u);
    // C1 is a child of A, so this would close a loop.
    EXPECT_THROW(a.Node().SetParent(&c1.Node()), InvalidOperationError);
}

TEST(SceneNodeTest, MovingUnderAnInactiveParentDeactivates) {
    TestWorld world;
    auto& off = world.CreateObject("Off");
    off.SetActive(false);
    auto& a = world.CreateObject("A");
    world.Start();
    a.Node().SetParent(&off.Node());
    EXPECT_FALSE(a.ActiveInHierarchy());
    EXPECT_TRUE(a.ActiveSelf());
}

}  // namespace

namespace {

TEST(SceneNodeTest, AWorldPlacementReadOnceFollowsEveryLaterChangeUpTheChain) {
    // The world matrix is kept between reads: each change of the node or an ancestor must show.
    TestWorld world;
    auto& grand = world.CreateObject("G");
    auto& parent = world.CreateObject("P", &grand.Node());
    auto& child = world.CreateObject("C", &parent.Node());
    child.Node().SetLocalPosition({1, 0, 0});
    ExpectNear(child.Node().Position(), {1, 0, 0});

    grand.Node().SetLocalPosition({0, 0, 3});
    ExpectNear(child.Node().Position(), {1, 0, 3});
    // The child's (1, 0, 0) turns to (0, 0, -1) under the parent, so z is 3 - 1 = 2.
    parent.Node().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(child.Node().Position(), {0, 0, 2});
    // Scales what lies below grand but not its own position: z is 3 + 2 * -1 = 1.
    grand.Node().SetLocalScale({2, 2, 2});
    ExpectNear(child.Node().Position(), {0, 0, 1});
    child.Node().SetLocalPosition({0, 1, 0});
    ExpectNear(child.Node().Position(), {0, 2, 3});

    auto& other = world.CreateObject("O");
    other.Node().SetPosition({-4, 0, 0});
    child.Node().SetParent(&other.Node(), false);
    ExpectNear(child.Node().Position(), {-4, 1, 0});
    child.Node().SetParent(&parent.Node(), true);
    ExpectNear(child.Node().Position(), {-4, 1, 0});  // kept where it stood
    // Grand goes back 3 along z and carries the child with it, through the local position the last
    // SetParent worked out.
    grand.Node().SetLocalPosition({0, 0, 0});
    ExpectNear(child.Node().Position(), {-4, 1, -3});

    // The world scale and the way back from world space, kept as well, follow too.
    const SceneNode& node = child.Node();
    // The checks come before the new scale is set: the first pass sees the earlier scale of 2, the
    // second sees (1, 3, 1), and the last scale is checked after the loop.
    for (glm::vec3 scale : {glm::vec3(1, 3, 1), glm::vec3(0.5f, 1, 2)}) {
        ExpectNear(node.LossyScale(), parent.Node().LossyScale() * node.LocalScale());
        ExpectNear(parent.Node().InverseTransformPoint(node.Position()), node.LocalPosition());
        ExpectNear(node.InverseTransformPoint(node.TransformPoint({1, 2, 3})), {1, 2, 3});
        grand.Node().SetLocalScale(scale);
    }
    ExpectNear(node.LossyScale(), glm::vec3(0.5f, 1, 2) * parent.Node().LocalScale() * node.LocalScale());
    ExpectNear(parent.Node().InverseTransformPoint(node.Position()), node.LocalPosition());
}

TEST(SceneNodeTest, TheStampMovesOnEveryChangeAndOnlyThen) {
    TestWorld world;
    auto& parent = world.CreateObject("P");
    auto& child = world.CreateObject("C", &parent.Node());
    SceneNode& node = child.Node();
    node.SetLocalPosition({1, 2, 3});
    node.SetLocalEulerAngles({0, 30, 0});
    node.SetLocalScale({2, 2, 2});
    // Read once the values are in place; writing the same values again must not raise it.
    std::uint64_t stamp = node.WorldStamp();
    node.SetLocalPosition({1, 2, 3});
    EXPECT_EQ(node.WorldStamp(), stamp) << "position";
    node.SetLocalEulerAngles({0, 30, 0});
    EXPECT_EQ(node.WorldStamp(), stamp) << "rotation";
    node.SetLocalScale({2, 2, 2});
    EXPECT_EQ(node.WorldStamp(), stamp) << "scale";
    parent.Node().SetPosition(parent.Node().Position());
    EXPECT_EQ(node.WorldStamp(), stamp) << "parent";

    // Each of these changes the placement, down to the sign of a zero.
    const std::function<void()> changes[] = {
        [&] { node.SetLocalPosition({1, 2, 3.0001f}); },    [&] { node.SetLocalPosition({1, 2, 3}); },
        [&] { node.SetLocalEulerAngles({0, 31, 0}); },      [&] { node.SetLocalScale({2, 2, 1}); },
        [&] { node.SetLocalPosition({0, 2, 3}); },          [&] { node.SetLocalPosition({-0.0f, 2, 3}); },
        [&] { parent.Node().SetLocalPosition({0, 0, 1}); },
    };
    // The changes build on each other, so they run in order, each held against the stamp left by
    // the one before. Going from 0 to -0.0 counts as a change though == calls the two equal, so
    // the setter cannot rely on == alone.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_GT(node.WorldStamp(), stamp) << "change " << i;
        stamp = node.WorldStamp();
    }
}

TEST(SceneNodeTest, AWorldStampFollowsEveryAncestorAndNothingElse) {
    TestWorld world;
    auto& root = world.CreateObject("R");
    auto& middle = world.CreateObject("M", &root.Node());
    auto& leaf = world.CreateObject("L", &middle.Node());
    auto& aside = world.CreateObject("A", &root.Node());
    auto& other = world.CreateObject("O");
    SceneNode& node = leaf.Node();

    // A change up the chain raises every node below it, and leaves a sibling's branch alone.
    std::uint64_t stamp = node.WorldStamp();
    const std::uint64_t asideStamp = aside.Node().WorldStamp();
    middle.Node().SetLocalPosition({0, 1, 0});
    EXPECT_GT(node.WorldStamp(), stamp);
    EXPECT_EQ(aside.Node().WorldStamp(), asideStamp);
    stamp = node.WorldStamp();
    root.Node().SetLocalScale({2, 2, 2});
    EXPECT_GT(node.WorldStamp(), stamp);
    EXPECT_GT(aside.Node().WorldStamp(), asideStamp);

    // Moved to another branch, the leaf follows its new ancestors only.
    middle.Node().SetParent(&other.Node(), false);
    stamp = node.WorldStamp();
    EXPECT_GE(stamp, other.Node().WorldStamp());
    root.Node().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(node.WorldStamp(), stamp);
    other.Node().SetLocalEulerAngles({0, 45, 0});
    EXPECT_GT(node.WorldStamp(), stamp);
    // The leaf sits at middle's origin, and middle kept its local (0, 1, 0) in the move.
    ExpectNear(node.Position(), other.Node().TransformPoint({0, 1, 0}));
}

}  // namespace
