// The scene's list of components of listed types must find what a walk of the scene finds, in the
// same order, however the scene changes: objects made, copied, moved, reordered, switched and
// destroyed, components added, disabled and destroyed.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Opts into the scene's list through the constant below. It is not final, so a query for Marker
// has to accept a SubMarker as well.
struct Marker : Component {
    static constexpr bool ListedInScene = true;
};
/// Listed through its base; final, so found by its exact type.
struct SubMarker final : Marker {};
// Not listed; it mixes unlisted components in among the listed ones.
struct Plain : Component {};

// The vectors of pointers compare element by element, so a component that is missing, doubled or
// out of order fails here.
void ExpectSameAsWalk(const Scene& scene, int step) {
    EXPECT_EQ(scene.FindListed<Marker>(), scene.FindComponents<Marker>()) << "after step " << step;
    EXPECT_EQ(scene.FindListed<SubMarker>(), scene.FindComponents<SubMarker>()) << "after step " << step;
}

TEST(SceneListedTest, TheListFindsWhatAWalkFindsInTheSameOrderThroughEveryChange) {
    TestWorld world;
    Scene& scene = world.GetScene();
    std::mt19937 random(7);
    // Gives 0 to n - 1. n must be at least 1, as 0 - 1 wraps round to the largest size.
    auto pick = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    std::vector<Ref<SceneObject>> objects;
    // Drops references to objects that are gone, before the next pick. An object still being
    // destroyed can stay among them, which is why some steps ask IsDestroying first.
    auto live = [&objects] {
        std::erase_if(objects, [](const Ref<SceneObject>& o) { return !o.Get(); });
        return objects.size();
    };
    auto addSome = [&](SceneObject& object) {
        switch (pick(4)) {
            case 0:
                object.AddComponent<Marker>();
                break;
            case 1:
                object.AddComponent<SubMarker>();
                break;
            case 2:
                object.AddComponent<Plain>();
                break;
            default:
                break;
        }
    };
    for (int i = 0; i < 8; ++i) {
        auto& object = world.CreateObject("Root");
        addSome(object);
        objects.emplace_back(&object);
    }
    world.Start();

    for (int step = 0; step < 3000; ++step) {
        const std::size_t n = live();
        // Both picks may give the same object, so the steps that relate the two check for that.
        SceneObject& object = *objects[pick(n)].Get();
        SceneObject& other = *objects[pick(n)].Get();
        switch (pick(10)) {
            case 0:
            case 1: {
                auto& child = world.CreateObject("Child", pick(5) ? &object.Node() : nullptr);
                addSome(child);
                objects.emplace_back(&child);
                break;
            }
            case 2:
                if (!object.IsDestroying()) addSome(object);
                break;
            case 3:
                // If object already stood below other, this move would close a loop, and SetParent
                // throws on that.
                if (&other != &object && !object.Node().IsChildOf(other.Node()))
                    other.Node().SetParent(pick(4) ? &object.Node() : nullptr, pick(2) == 0);
                break;
            case 4:
                // The index may lie past the last sibling, as the number of siblings is not looked
                // at.
                object.Node().SetSiblingIndex(pick(4));
                break;
            case 5:
                object.SetActive(!object.ActiveSelf());
                break;
            case 6:
                if (n > 20 && !object.IsDestroying()) scene.Destroy(object);
                break;
            case 7:
                // This may be a SubMarker too. Half the time it is destroyed, otherwise switched
                // on or off.
                if (auto* marker = object.GetComponent<Marker>(); marker && pick(2))
                    scene.Destroy(*marker);
                else if (marker)
                    marker->SetEnabled(!marker->Enabled());
                break;
            case 8:
                if (!object.IsDestroying() && n < 300) {
                    // A copy that would land inside the subtree being copied goes to the root
                    // instead. Only the copy's top object joins objects, so its children are
                    // neither picked nor counted in n.
                    const bool inside = &other == &object || other.Node().IsChildOf(object.Node());
                    objects.emplace_back(&scene.Instantiate(object, inside ? nullptr : &other.Node()));
                }
                break;
            default:
                world.StepFrames(1);
                break;
        }
        ExpectSameAsWalk(scene, step);
        if (HasFailure()) return;
    }
}

static_assert(ListedComponent<SubMarker> && !ListedComponent<Plain>);

TEST(SceneListedTest, ComponentsOfListedTypesLeaveTheListWithTheirObject) {
    TestWorld world;
    auto& parent = world.CreateObject("Parent");
    // Child gets a SubMarker and then a Marker: two listed components on one object.
    auto* marker = world.Make<SubMarker>("Child", &parent.Node()).Object().AddComponent<Marker>();
    world.Start();
    ASSERT_EQ(world.GetScene().Listed().size(), 2u);
    EXPECT_EQ(world.GetScene().FindListed<Marker>().back(), marker);
    world.GetScene().Destroy(parent);
    world.StepFrames(1);
    EXPECT_TRUE(world.GetScene().Listed().empty());
}

}  // namespace
