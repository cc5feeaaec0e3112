#include <gtest/gtest.h>

#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

class Base : public Component {};
class Derived : public Base {};
class Leaf final : public Base {};
class Other final : public Component {};

// A final type is found by its exact type, any other by a cast: both must pick the same components
// as a cast would, on the object itself, on a copy of it and under it.
TEST(SceneObjectTest, FindsComponentsOfFinalTypesAsACastWould) {
    TestWorld world;
    auto& object = world.CreateObject("Holder");
    auto* base = object.AddComponent<Base>();
    auto* derived = object.AddComponent<Derived>();
    auto* firstLeaf = object.AddComponent<Leaf>();
    auto* other = object.AddComponent<Other>();
    auto* secondLeaf = object.AddComponent<Leaf>();
    auto& child = world.CreateObject("Child", &object.Node());
    auto* childOther = child.AddComponent<Other>();
    world.Start();

    EXPECT_EQ(object.GetComponent<Base>(), base);
    EXPECT_EQ(object.GetComponent<Leaf>(), firstLeaf);
    EXPECT_EQ(object.GetComponent<const Leaf>(), firstLeaf);
    EXPECT_EQ(object.GetComponent<Other>(), other);
    EXPECT_EQ(object.GetComponents<Leaf>(), (std::vector<Leaf*>{firstLeaf, secondLeaf}));
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{base, derived, firstLeaf, secondLeaf}));
    EXPECT_EQ(child.GetComponent<Leaf>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Leaf>(), firstLeaf);
    EXPECT_EQ(object.GetComponentsInChildren<Other>(), (std::vector<Other*>{other, childOther}));

    auto& copy = world.GetScene().Instantiate(object, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    const auto leaves = copy.GetComponents<Leaf>();
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_NE(leaves[0], firstLeaf);
    EXPECT_EQ(copy.GetComponent<Other>(), copy.Components()[3].get());

    // One being destroyed is passed over; the next of its type is found.
    world.GetScene().Destroy(*firstLeaf);
    EXPECT_EQ(object.GetComponent<Leaf>(), secondLeaf);
    world.GetScene().Destroy(*secondLeaf);
    EXPECT_EQ(object.GetComponent<Leaf>(), nullptr);
    EXPECT_EQ(object.GetComponent<Base>(), base);
}

}  // namespace
