// The assistants in the state dump, on the shipped prison map: a hired stacking assistant's cycle
// read from outside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"
#include "IdleGame/BuyZonePresenter.h"
#include "StateDump/StateDump.h"

namespace {

struct AssistantsSection : ::testing::Test {
    Engine::TestWorld world;
    const Gaolkeeper::StateDump::Context context{world.GetWorld(), world.Prefs()};

    void SetUp() override {
        const auto file = std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
        const auto result = MakeGameSceneLoader().LoadFile(world.GetScene(), file);
        ASSERT_TRUE(result.Ok()) << result.Message();
        world.StepFrames(1);
    }
    void Unlock(const std::string& zone) {
        auto* object = world.GetScene().Find("/Prison/" + zone);
        ASSERT_NE(object, nullptr) << zone;
        object->SetActive(true);
        world.StepFrames(1);
        object->GetComponent<Brenvik::IdleGame::BuyZonePresenter>()->Unlock();
        world.StepFrames(1);
    }
    nlohmann::ordered_json First() {
        const auto dump = Gaolkeeper::StateDump::Dump(context);
        for (const auto& entry : dump["assistants"])
            if (entry["path"] == "/Prison/Level4/Stations/StackingAssistant1") return entry;
        return nullptr;
    }
    /// Steps until the first assistant's state is `state`; its entry then.
    nlohmann::ordered_json Until(const std::string& state) {
        nlohmann::ordered_json entry;
        world.StepUntil([&] { return (entry = First())["state"] == state; }, 60.0);
        return entry;
    }
};

TEST_F(AssistantsSection, FollowsAHiredStackingAssistantThroughItsCycle) {
    auto idle = First();
    ASSERT_FALSE(idle.is_null());
    EXPECT_EQ(idle["kind"], "stacking");
    EXPECT_EQ(idle["active"], false);
    EXPECT_EQ(idle["hired"], false);
    EXPECT_EQ(idle["state"], "idle");
    EXPECT_EQ(idle["capacity"], 4) << "the scene's, before it ever worked";
    EXPECT_TRUE(idle["destination"].is_null());

    for (const char* zone : {"Level1/Zones/Level2Gate", "Level2/Zones/Level3Gate", "Level3/Zones/Level4Gate",
                             "Level1/Zones/UniformCounter", "Level4/Zones/StackingAssistant1"})
        Unlock(zone);
    const auto walking = Until("toProducer");
    EXPECT_EQ(walking["hired"], true);
    EXPECT_EQ(walking["target"], "/Prison/Producers/LaundryProducer");
    EXPECT_EQ(walking["destination"].size(), 3u);
    EXPECT_EQ(walking["carried"], 0);

    const auto loaded = Until("toConsumer");
    EXPECT_EQ(loaded["target"], "/Prison/Consumers/UniformCounterShelf");
    EXPECT_EQ(loaded["carried"], loaded["capacity"]);
    EXPECT_EQ(Until("unloading")["target"], nullptr);
    EXPECT_EQ(Until("toProducer")["carried"], 0);
}

}  // namespace
