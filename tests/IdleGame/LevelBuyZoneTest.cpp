// A bought level zone opens the next level's floor to the player, and the player's record keeps it
// open after a restart.
#include "IdleGame/LevelBuyZone.h"

#include <gtest/gtest.h>

#include "BuyZoneFixture.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "IdleGame/PlayerSavePresenter.h"

namespace {

using namespace Brenvik::IdleGame;
using namespace TestSupport;

constexpr int Level1Area = 0, Level2Area = 1;
constexpr glm::vec3 OnLevel2{6, 0, 0};

/// Level 1's floor west of x = 0, level 2's east of it; the player starts on level 1 with only level
/// 1's area in its mask, and walks towards level 2 for a few seconds.
struct LevelWorld {
    Engine::TestWorld world;
    Engine::NavAgent* agent = nullptr;
    PlayerSavePresenter* saves = nullptr;
    ZoneParts<LevelBuyZone> zone;

    explicit LevelWorld(std::shared_ptr<Engine::MemoryPreferenceStore> store)
        : world(0, store), zone(MakeZone<LevelBuyZone>(world, 500, "level-1")) {
        Engine::NavSurface surface;
        surface.AddFloor({-5, 0, 0}, {10, 10}, Level1Area);
        surface.AddFloor({5, 0, 0}, {10, 10}, Level2Area);
        world.GetScene().System<Engine::NavigationSystem>().Build(surface);
        auto& player = world.CreateObject("Player");
        player.Node().SetPosition({-5, 0, 0});
        agent = player.AddComponent<Engine::NavAgent>();
        agent->SetAreaMask(1 << Level1Area);
        saves = &world.Make<PlayerSavePresenter>("PlayerSaves");
        SetSetting(*saves, "_guid", std::string("player"));
        SetSetting(*saves, "_playerAgent", agent);
        SetSetting(zone.presenter, "_navMeshMaskId", (1 << Level1Area) | (1 << Level2Area));
        SetSetting(zone.presenter, "_buyZoneLevelLocated", 1);
        SetSetting(zone.presenter, "_playerSavePresenter", saves);
        world.Start();
    }
    bool ReachesLevel2() {
        agent->SetDestination(OnLevel2);
        world.StepSeconds(4.0);
        return agent->Node().Position().x > 1.0f;
    }
};

TEST(LevelBuyZoneTest, ThePlayerWalksOntoTheNextLevelOnlyOnceItsZoneIsBought) {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    {
        LevelWorld w(store);
        EXPECT_FALSE(w.ReachesLevel2()) << "level 2's floor is closed before its zone is bought";
        w.zone.presenter.Unlock();
        EXPECT_TRUE(w.ReachesLevel2());
    }
    LevelWorld restarted(store);
    EXPECT_EQ(restarted.agent->AreaMask(), 0b11) << "the player's record keeps the walkable area";
    EXPECT_TRUE(restarted.ReachesLevel2());
}

}  // namespace
