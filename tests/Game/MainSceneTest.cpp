// The prison map as the game loads it: its levels' floors are walkable one level at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"
#include "Player/PlayerFixture.h"

namespace {

std::filesystem::path MainSceneFile() {
    return std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
}

// The map is drawn in plan coordinates turned 45 degrees about the vertical (tools/mapgen/scene.py).
glm::vec2 Plan(glm::vec3 world) {
    const float k = std::sqrt(0.5f);
    return {k * (world.x - world.z), k * (world.x + world.z)};
}
glm::vec3 World(glm::vec2 plan) {
    const float k = std::sqrt(0.5f);
    return {k * (plan.x + plan.y), 0.0f, k * (plan.y - plan.x)};
}

// Level 1 spans plan z 0..26, level 2 lies above its left half (tools/mapgen/places.py).
constexpr float LevelOneTop = 26.0f;

struct MainSceneTest : ::testing::Test {
    Engine::TestWorld world;
    Engine::Scene& scene = world.GetScene();

    void SetUp() override {
        const auto result = MakeGameSceneLoader().LoadFile(scene, MainSceneFile());
        ASSERT_TRUE(result.Ok()) << result.Message();
    }
    Engine::SceneObject& Object(const char* path) {
        Engine::SceneObject* object = scene.Find(path);
        if (!object) throw std::logic_error(std::string("nothing at ") + path);
        return *object;
    }
    Engine::SceneNode& Player() { return Object("/Player").Node(); }
    bool WalkTo(glm::vec2 plan, double seconds) {
        return TestSupport::WalkTo(world, *Object("/Joystick").GetComponent<Engine::Joystick>(), Player(),
                                   World(plan), seconds, 0.6f);
    }
};

TEST_F(MainSceneTest, ThePlayerWalksLevelOneButNotOntoTheLockedLevelAbove) {
    EXPECT_LT(Plan(Player().Position()).y, LevelOneTop);
    ASSERT_TRUE(WalkTo({-12.0f, 20.0f}, 10.0)) << "level 1's floor is walkable";
    EXPECT_FALSE(WalkTo({-12.0f, 32.0f}, 6.0));
    EXPECT_LT(Plan(Player().Position()).y, LevelOneTop + 0.05f) << "the player stopped at level 2's border";
}

}  // namespace
