// The assistants in the state dump, on the shipped prison map: a hired stacking assistant's cycle
// read from outside.
#include <gtest/gtest.h>

#include <string>

#include "Game/ShippedMapTest.h"
#include "StateDump/StateDump.h"

namespace {

struct AssistantsSection : TestSupport::ShippedMapTest {
    const Gaolkeeper::StateDump::Context context{world.GetWorld(), world.Prefs()};

    // Takes a new dump on each call, so the entry shows the world as it stands now. An assistant
    // missing from the list gives a null value, which the test rules out first.
    nlohmann::ordered_json First() {
        const auto dump = Gaolkeeper::StateDump::Dump(context);
        for (const auto& entry : dump["assistants"])
            if (entry["path"] == "/Prison/Level4/Stations/StackingAssistant1") return entry;
        return nullptr;
    }
    /// Steps until the first assistant's state is `state`; its entry then.
    nlohmann::ordered_json Until(const std::string& state) {
        nlohmann::ordered_json entry;
        // Each check overwrites `entry`, so what is returned is the entry that matched. If the
        // wait ends without a match it is the last one seen, and the caller's own checks run on
        // that.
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

    // The assistant's own zone comes last, after the level gates and the uniform counter.
    for (const char* zone : {"Level1/Zones/Level2Gate", "Level2/Zones/Level3Gate", "Level3/Zones/Level4Gate",
                             "Level1/Zones/UniformCounter", "Level4/Zones/StackingAssistant1"})
        Unlock(std::string("/Prison/") + zone);
    const auto walking = Until("toProducer");
    EXPECT_EQ(walking["hired"], true);
    EXPECT_EQ(walking["target"], "/Prison/Producers/LaundryProducer");
    EXPECT_EQ(walking["destination"].size(), 3u);
    EXPECT_EQ(walking["carried"], 0);

    const auto loaded = Until("toConsumer");
    EXPECT_EQ(loaded["target"], "/Prison/Consumers/UniformCounterShelf");
    // Measured against the capacity in the same entry, not the 4 read before it worked. Each
    // `Until` goes on from where the last one stopped, so these calls must keep the order of the
    // cycle.
    EXPECT_EQ(loaded["carried"], loaded["capacity"]);
    EXPECT_EQ(Until("unloading")["target"], nullptr);
    EXPECT_EQ(Until("toProducer")["carried"], 0);
}

}  // namespace
