// The money spawners in the state dump: each with its pile, its pool and its lying and flying bills.
#include <gtest/gtest.h>

#include "Game/Economy/MoneyFixture.h"
#include "StateDump/StateDump.h"

using TestSupport::Inside;
using TestSupport::MoneyFixture;
using TestSupport::WalkTo;

TEST(SpawnersSection, CountsTheBillsLyingOnThePileAndThoseFlyingToThePlayer) {
    MoneyFixture f(6);
    f.world.Start();
    const Gaolkeeper::StateDump::Context context{f.world.GetWorld(), f.world.Prefs()};
    auto spawners = [&] { return Gaolkeeper::StateDump::Dump(context)["spawners"]; };
    // Four of the pool's six bills are put out; `pool` still reads 6 below, so it includes the
    // lying ones.
    f.store.Sell(4);
    f.world.StepSeconds(1.0);
    // Compares the whole list, so a second spawner or an extra key would fail it; in an
    // ordered_json the order of the keys counts too.
    EXPECT_EQ(spawners(),
              nlohmann::ordered_json::parse(
                  R"([{"path": "/Spawner", "pile": "/Pile", "pool": 6, "lying": 4, "flying": 0}])"));
    WalkTo(f.world, f.player, Inside);
    // The same four bills go from lying to flying, and 0.6 seconds later none is in the air.
    EXPECT_EQ(spawners()[0]["lying"], 0);
    EXPECT_EQ(spawners()[0]["flying"], 4);
    f.world.StepSeconds(0.6);
    EXPECT_EQ(spawners()[0]["flying"], 0);
    EXPECT_TRUE(Gaolkeeper::StateDump::Dump(context)["upgrades"].is_null()) << "no shop in this scene";
}
