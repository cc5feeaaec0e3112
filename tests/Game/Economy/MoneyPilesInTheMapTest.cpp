// The money piles of the prison map, played headless with the joystick: a sale drops its bills on
// the pile beside the sale point, and the player walking onto the pile is paid count x reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Core/SceneNode.h"
#include "Engine/Physics/Volume.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Player/PlayerFixture.h"
#include "GameComponents.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace {

struct MoneyPilesInTheMapTest : ::testing::Test {
    Engine::TestWorld world;
    Engine::Scene& scene = world.GetScene();

    void SetUp() override {
        const auto file = std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
        const auto result = MakeGameSceneLoader().LoadFile(scene, file);
        ASSERT_TRUE(result.Ok()) << result.Message();
        world.StepFrames(1);
    }
    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* object = scene.Find(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    int Balance() { return Object("/Player").GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()->Value(); }
    bool WalkOnto(const std::string& pile) {
        return TestSupport::WalkTo(world, *Object("/Joystick").GetComponent<Engine::Joystick>(),
                                   Object("/Player").Node(), Object(pile).Node().Position(), 20.0, 0.3f);
    }
};

TEST_F(MoneyPilesInTheMapTest, ASaleAtTheShowerPaysCountTimesRewardToThePlayerWalkingOntoItsPile) {
    const std::string pile = "/Prison/Level1/Stations/ShowerMoney";
    auto& spawner = *Object(pile + "/Spawner").GetComponent<MoneySpawner>();
    const int reward = spawner.Bills().at(0)->Reward();
    ASSERT_GE(reward, 1);
    spawner.OnSold(5);
    world.StepSeconds(1.5);
    const int before = Balance();
    ASSERT_TRUE(WalkOnto(pile));
    world.StepSeconds(1.0);
    EXPECT_EQ(Balance() - before, 5 * reward);
    for (const auto& bill : spawner.Bills()) EXPECT_FALSE(bill->Object().ActiveSelf()) << "back in the pool";
}

TEST_F(MoneyPilesInTheMapTest, TheStartingPilePaysItsBillsOnce) {
    const std::string pile = "/Prison/Level1/Stations/TutorialMoney";
    int total = 0;
    for (Money* bill : Object(pile).GetComponent<MoneyConteiner>()->Bills()) total += bill->Reward();
    ASSERT_GT(total, 0);
    ASSERT_TRUE(WalkOnto(pile));
    world.StepSeconds(2.0);
    EXPECT_EQ(Balance(), total);
    EXPECT_TRUE(Object(pile).GetComponent<MoneyConteiner>()->Bills().empty());
}

TEST_F(MoneyPilesInTheMapTest, EveryPileHasItsSpawnerAndVolume) {
    int piles = 0;
    for (MoneyConteiner* pile : scene.FindComponents<MoneyConteiner>(true)) {
        ++piles;
        EXPECT_NE(pile->GetComponent<Engine::Volume>(), nullptr) << pile->Object().Path();
        if (pile->Object().Name() == "TutorialMoney") continue;
        const Engine::SceneNode* spawner = pile->Node().Find("Spawner");
        EXPECT_TRUE(spawner && spawner->Object().GetComponent<MoneySpawner>()) << pile->Object().Path();
    }
    EXPECT_GE(piles, 8);
}

}  // namespace
