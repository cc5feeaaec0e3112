// The prison map as the game loads it: its levels' floors open one level at a time, and after a
// restart the map rebuilds itself from the stored zones as it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "GameComponents.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "Player/PlayerFixture.h"

namespace {

using Brenvik::IdleGame::BuyZonePresenter;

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
constexpr glm::vec2 InLevelTwo{-12.0f, 32.0f};

// Every object active in the hierarchy, by path; the prisoners out of the pool are play, not the map.
void CollectActive(const Engine::SceneNode& node, std::set<std::string>& out) {
    if (!node.Object().ActiveInHierarchy() || node.Object().GetComponent<PrisonerMover>()) return;
    out.insert(node.Object().Path());
    for (const Engine::SceneNode* child : node.Children()) CollectActive(*child, out);
}

struct MainSceneTest : ::testing::Test {
    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    std::unique_ptr<Engine::TestWorld> world;

    void SetUp() override { Restart(); }
    /// A new world on the same store, as the game starts again.
    void Restart() {
        world.reset();
        world = std::make_unique<Engine::TestWorld>(0, store);
        const auto result = MakeGameSceneLoader().LoadFile(world->GetScene(), MainSceneFile());
        ASSERT_TRUE(result.Ok()) << result.Message();
        world->StepFrames(1);
    }
    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* object = world->GetScene().Find(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    Engine::SceneNode& Player() { return Object("/Player").Node(); }
    bool WalkTo(glm::vec3 target, double seconds) {
        return TestSupport::WalkTo(*world, *Object("/Joystick").GetComponent<Engine::Joystick>(), Player(),
                                   target, seconds, 0.6f);
    }
    bool WalkTo(glm::vec2 plan, double seconds) { return WalkTo(World(plan), seconds); }
    /// Walks into the zone and stands there until it is paid.
    void Buy(const std::string& zone) {
        auto* presenter = Object(zone).GetComponent<BuyZonePresenter>();
        ASSERT_NE(presenter, nullptr) << zone;
        ASSERT_TRUE(WalkTo(Object(zone).Node().Position(), 20.0)) << "did not reach " << zone;
        ASSERT_TRUE(world->StepUntil([&] { return presenter->IsUnlocked(); }, 5.0))
            << zone << " was not bought";
    }
    void GiveMoney(int amount) {
        Object("/Player").GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()->Add(amount);
    }
    /// The map's active objects: things made while playing (items, services) are not the map.
    std::set<std::string> ActiveObjects() {
        std::set<std::string> out;
        CollectActive(Object("/Prison").Node(), out);
        return out;
    }
};

TEST_F(MainSceneTest, ThePlayerWalksLevelOneButNotOntoTheLockedLevelAbove) {
    EXPECT_LT(Plan(Player().Position()).y, LevelOneTop);
    ASSERT_TRUE(WalkTo(glm::vec2{-12.0f, 20.0f}, 10.0)) << "level 1's floor is walkable";
    EXPECT_FALSE(WalkTo(InLevelTwo, 6.0));
    EXPECT_LT(Plan(Player().Position()).y, LevelOneTop + 0.05f) << "the player stopped at level 2's border";
}

TEST_F(MainSceneTest, LevelTwoIsWalkableOnceItsZoneIsBoughtAndStillAfterARestart) {
    GiveMoney(1000);
    Buy("/Prison/Level1/Zones/Level2Gate");
    EXPECT_TRUE(WalkTo(InLevelTwo, 10.0));
    Restart();
    EXPECT_TRUE(WalkTo(InLevelTwo, 15.0)) << "the bought level is walkable after a restart";
}

TEST_F(MainSceneTest, AfterARestartTheMapStandsAsItWasBought) {
    GiveMoney(100000);
    for (const char* zone : {"/Prison/Level1/Zones/Shower", "/Prison/Level1/Zones/UniformCounter",
                             "/Prison/Level1/Zones/Level2Gate", "/Prison/Level2/Zones/Canteen",
                             "/Prison/Level2/Zones/UpgradesRoom", "/Prison/Level2/Zones/Level3Gate",
                             "/Prison/Level3/Zones/IdDesk", "/Prison/Level3/Zones/Level4Gate",
                             "/Prison/Level4/Zones/CellA1", "/Prison/Level4/Zones/HiringRoom"})
        Buy(zone);
    // Out of the hiring room, whose panel is open while the player stands in it.
    ASSERT_TRUE(WalkTo(glm::vec2{4.0f, 46.0f}, 10.0));
    world->StepSeconds(2.0);
    const auto bought = ActiveObjects();
    ASSERT_TRUE(bought.count("/Prison/Level4/Stations/CellA1"));
    ASSERT_FALSE(bought.count("/Prison/Level4/Zones/CellA1/Tag")) << "a bought zone hides its price";

    Restart();
    world->StepSeconds(2.0);
    const auto rebuilt = ActiveObjects();
    std::vector<std::string> onlyBefore, onlyAfter;
    std::set_difference(bought.begin(), bought.end(), rebuilt.begin(), rebuilt.end(),
                        std::back_inserter(onlyBefore));
    std::set_difference(rebuilt.begin(), rebuilt.end(), bought.begin(), bought.end(),
                        std::back_inserter(onlyAfter));
    EXPECT_TRUE(onlyBefore.empty()) << "gone after the restart: " << ::testing::PrintToString(onlyBefore);
    EXPECT_TRUE(onlyAfter.empty()) << "new after the restart: " << ::testing::PrintToString(onlyAfter);
}

}  // namespace
