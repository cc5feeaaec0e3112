/*
 * Checks how a Volume component turns into a WorldShape and how such shapes are tested against one
 * another. The first test gives local sizes to a node under a moved, turned and scaled parent,
 * then reads back the world shape and its bounds. The overlap test needs no scene: small builders
 * fill WorldShape values directly, and a table of pairs goes through ShapesOverlap in both orders.
 * The last test instantiates a copy of an object and compares the settings given to the source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Compares axis by axis with a tolerance, since a rotation by 90 degrees leaves small rounding
// errors; a failure names both the quantity and the axis.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

TEST(VolumeTest, WorldShapeFollowsTheNodesPositionRotationAndScale) {
    TestWorld world;
    auto& parent = world.CreateObject("Parent");
    parent.Node().SetPosition({10, 0, 0});
    parent.Node().SetEulerAngles({0, 90, 0});  // local +x points along world -z
    parent.Node().SetLocalScale({2, 3, 2});
    auto& child = world.CreateObject("Child", &parent.Node());
    auto* box = child.AddComponent<Volume>();
    box->SetCentre({1, 0, 0});
    box->SetSize({1, 2, 4});

    // Scale comes first, then rotation, then position: the centre {1, 0, 0} scales to {2, 0, 0},
    // turns to {0, 0, -2} and lands at {10, 0, -2}. Half extents stay in the box's own axes, so
    // half of {1, 2, 4} times {2, 3, 2} gives {1, 3, 4}.
    WorldShape shape = box->InWorld();
    ExpectNear(shape.centre, {10, 0, -2}, "centre");
    ExpectNear(shape.halfExtents, {1, 3, 4}, "half extents");
    Aabb bounds = box->Bounds();
    ExpectNear(bounds.min, {6, -3, -3}, "bounds min");  // the turn swaps the x and z extents
    ExpectNear(bounds.max, {14, 3, -1}, "bounds max");

    box->SetShape(VolumeShape::Sphere);
    box->SetRadius(0.5f);
    EXPECT_NEAR(box->InWorld().radius, 1.5f, 1e-5f);  // a sphere takes the largest scale

    // The radius 0.5 set for the sphere still holds here, now scaled by 2 instead of 3.
    box->SetShape(VolumeShape::Capsule);
    box->SetHeight(2.0f);
    shape = box->InWorld();
    EXPECT_NEAR(shape.radius, 1.0f, 1e-5f);       // radius by the larger of x and z
    EXPECT_NEAR(shape.halfSegment, 2.0f, 1e-5f);  // 2 * 3 = 6 end to end, less a cap on each end
    ExpectNear(shape.SegmentEnd() - shape.SegmentStart(), {0, 4, 0}, "capsule axis");

    // Scaled height is 0.5 * 3 = 1.5, less than the two caps of radius 1. The half segment would
    // be -0.25, so it is held at exactly 0.
    box->SetHeight(0.5f);  // shorter than its two caps: a sphere
    EXPECT_EQ(box->InWorld().halfSegment, 0.0f);

    // The shape read once follows every later change of the node and of the chain above it.
    parent.Node().SetPosition({0, 5, 0});
    ExpectNear(box->InWorld().centre, {0, 5, -2}, "centre, parent moved");
    ExpectNear(box->Bounds().min, {-1, 4, -3}, "bounds min, parent moved");  // a sphere of radius 1
    // With the scale gone, the local centre offset of 1 reaches z = -1 instead of -2.
    parent.Node().SetLocalScale({1, 1, 1});
    ExpectNear(box->InWorld().centre, {0, 5, -1}, "centre, parent scaled");
    EXPECT_NEAR(box->InWorld().radius, 0.5f, 1e-5f);
    // With false the child keeps its local transform rather than its world place, so only its own
    // offset {1, 0, 0} is left.
    child.Node().SetParent(nullptr, false);
    ExpectNear(box->InWorld().centre, {1, 0, 0}, "centre, child on its own");
}

// Takes half extents, not the full size that Volume::SetSize takes.
WorldShape Box(glm::vec3 centre, glm::vec3 half, glm::vec3 eulerDegrees = {0, 0, 0}) {
    WorldShape s;
    s.shape = VolumeShape::Box;
    s.centre = centre;
    s.halfExtents = half;
    s.rotation = SceneNode::QuatFromEuler(eulerDegrees);
    return s;
}

WorldShape Sphere(glm::vec3 centre, float radius) {
    WorldShape s;
    s.shape = VolumeShape::Sphere;
    s.centre = centre;
    s.radius = radius;
    return s;
}

// The axis is local y before rotation. halfSegment runs from the centre to a cap's centre, so the
// whole length is 2 * (halfSegment + radius).
WorldShape Capsule(glm::vec3 centre, float radius, float halfSegment, glm::vec3 eulerDegrees = {0, 0, 0}) {
    WorldShape s = Sphere(centre, radius);
    s.shape = VolumeShape::Capsule;
    s.halfSegment = halfSegment;
    s.rotation = SceneNode::QuatFromEuler(eulerDegrees);
    return s;
}

TEST(VolumeTest, ShapesOverlapExactlyNotByTheirBounds) {
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlap;
    };
    // Half extents of a cube of side 1. Turned 45 degrees about y, it reaches 0.7071 along x, so
    // it meets an unturned one up to a distance of 1.2071: 1.15 overlaps, 1.25 does not.
    const glm::vec3 unit{0.5f, 0.5f, 0.5f};
    // Most pairs sit just to one side of the limit, and exact contact counts as overlap. A box
    // corner at {1, 1, 1} is 0.866 from {1.5, 1.5, 1.5}, so radius 0.8 misses and 0.9 reaches.
    const std::vector<Case> cases = {
        {"spheres touching", Sphere({0, 0, 0}, 1), Sphere({1.5f, 0, 0}, 0.5f), true},
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({1.6f, 0, 0}, 0.5f), false},
        {"sphere off a box corner", Box({0, 0, 0}, {1, 1, 1}), Sphere({1.5f, 1.5f, 1.5f}, 0.8f), false},
        {"sphere reaching a box corner", Box({0, 0, 0}, {1, 1, 1}), Sphere({1.5f, 1.5f, 1.5f}, 0.9f), true},
        {"sphere inside a box", Box({0, 0, 0}, {2, 2, 2}), Sphere({0.5f, 0, 0}, 0.1f), true},
        {"sphere beside a turned box", Box({0, 0, 0}, unit, {0, 45, 0}), Sphere({0.9f, 0, 0.9f}, 0.5f),
         false},
        {"upright capsules side by side", Capsule({0, 0, 0}, 0.5f, 1), Capsule({0.9f, 1.5f, 0}, 0.5f, 1),
         true},
        {"capsule ends apart", Capsule({0, 0, 0}, 0.5f, 1), Capsule({0, 3.1f, 0}, 0.5f, 1), false},
        {"crossed capsules a little apart", Capsule({0, 0, 0}, 0.2f, 2, {0, 0, 90}),
         Capsule({0, 0.5f, 0}, 0.2f, 2, {90, 0, 0}), false},
        {"crossed capsules touching", Capsule({0, 0, 0}, 0.2f, 2, {0, 0, 90}),
         Capsule({0, 0.39f, 0}, 0.2f, 2, {90, 0, 0}), true},
        {"capsule through a box, ends outside", Box({0, 0, 0}, unit), Capsule({0, 0, 0}, 0.1f, 3, {0, 0, 90}),
         true},
        {"capsule lying over a box", Box({0, 0, 0}, unit), Capsule({0, 0.75f, 0}, 0.2f, 3, {0, 0, 90}),
         false},
        {"capsule lying on a box", Box({0, 0, 0}, unit), Capsule({0, 0.69f, 0}, 0.2f, 3, {0, 0, 90}), true},
        {"capsule past a box edge", Box({0, 0, 0}, unit), Capsule({0.8f, 0.8f, 0}, 0.4f, 3, {90, 0, 0}),
         false},
        {"capsule on a box edge", Box({0, 0, 0}, unit), Capsule({0.75f, 0.75f, 0}, 0.4f, 3, {90, 0, 0}),
         true},
        {"boxes face to face", Box({0, 0, 0}, unit), Box({1, 0, 0}, unit), true},
        {"turned box near", Box({0, 0, 0}, unit, {0, 45, 0}), Box({1.15f, 0, 0}, unit), true},
        {"turned box far", Box({0, 0, 0}, unit, {0, 45, 0}), Box({1.25f, 0, 0}, unit), false},
        {"turned box, bounds meet, shapes apart", Box({0, 0, 0}, unit),
         Box({1.1f, 0, 1.1f}, unit, {0, 45, 0}), false},
        {"flat trigger plate under a box", Box({0, 0, 0}, {2, 0, 2}), Box({0, 0.5f, 0}, unit), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on which shape comes first, even when the two kinds differ.
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
        // Checked one way only: overlapping shapes must have overlapping bounds, but bounds may
        // also meet where the shapes are apart, as one case above shows.
        if (c.overlap) {
            EXPECT_TRUE(c.a.Bounds().Overlaps(c.b.Bounds())) << c.name << ": bounds too small";
        }
    }
}

TEST(VolumeTest, CopiesCarryEveryVolumeAndBodySetting) {
    TestWorld world;
    auto& source = world.CreateObject("Bill");
    auto* volume = source.AddComponent<Volume>();
    volume->SetShape(VolumeShape::Capsule);
    volume->SetCentre({0, 1, 0});
    // The size is set although the shape is a capsule, because a copy has to carry the settings of
    // the other shapes too.
    volume->SetSize({1, 2, 3});
    volume->SetRadius(0.25f);
    volume->SetHeight(3.0f);
    volume->SetTrigger(true);
    auto* body = source.AddComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetKinematic(true);
    world.Start();

    auto& copy = world.GetScene().Instantiate(source);
    auto* v = copy.GetComponent<Volume>();
    auto* b = copy.GetComponent<RigidBody>();
    // Stops the test here if either component was not copied, as the lines below dereference both
    // pointers.
    ASSERT_TRUE(v && b);
    EXPECT_EQ(v->Shape(), VolumeShape::Capsule);
    EXPECT_EQ(v->Centre(), glm::vec3(0, 1, 0));
    EXPECT_EQ(v->Size(), glm::vec3(1, 2, 3));
    EXPECT_EQ(v->Radius(), 0.25f);
    EXPECT_EQ(v->Height(), 3.0f);
    EXPECT_TRUE(v->IsTrigger());
    EXPECT_FALSE(b->UseGravity());
    EXPECT_TRUE(b->IsKinematic());
}

}  // namespace
