/*
 * Checks that loading a scene by name replaces the running one except for objects marked to
 * survive, and that a world's random numbers follow from its seed alone.
 */
#include <gtest/gtest.h>

#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

class Marker : public Component {};

TEST(WorldTest, LoadingASceneByNameKeepsSurvivors) {
    TestWorld t;
    World& world = t.GetWorld();
    world.RegisterScene("Second", [](Scene& s) { s.CreateObject("Made by Second").AddComponent<Marker>(); });
    auto& keeper = t.CreateObject("Keeper");
    keeper.DontDestroyOnLoad();
    t.CreateObject("Gone");
    t.Start();

    world.LoadScene("Second");
    Scene& scene = world.ActiveScene();
    EXPECT_EQ(scene.Name(), "Second");
    EXPECT_NE(scene.Find("/Keeper"), nullptr);
    EXPECT_EQ(scene.Find("/Gone"), nullptr);
    EXPECT_NE(scene.FindComponent<Marker>(), nullptr);

    // An unknown name does not throw; it is reported through LastLoadError.
    world.LoadScene("Nowhere");
    EXPECT_NE(world.LastLoadError().find("Nowhere"), std::string::npos);
    EXPECT_NE(scene.Find("/Made by Second"), nullptr);  // the running scene stays
}

TEST(WorldTest, SameSeedSameNumbers) {
    World a(nullptr, 42), b(nullptr, 42), c(nullptr, 7);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        float x = a.GetRandom().Range(0.0f, 10.0f);
        EXPECT_EQ(x, b.GetRandom().Range(0.0f, 10.0f));
        int n = a.GetRandom().Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        // Draws the integer that a drew, or b would be out of step with it at the next float.
        b.GetRandom().Range(3, 6);
        differs |= x != c.GetRandom().Range(0.0f, 10.0f);
    }
    EXPECT_TRUE(differs);
    // An empty range gives its lower end.
    EXPECT_EQ(a.GetRandom().Range(5, 5), 5);
}

}  // namespace
