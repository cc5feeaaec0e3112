// The prisoners in the state dump: where each stands and where it heads.
#include <gtest/gtest.h>

#include "Autoplay/AutoplayRun.h"
#include "StateDump/StateDump.h"

TEST(PrisonersSection, AWalkingPrisonerHeadsForItsPlaceAndAPooledOneHeadsNowhere) {
    // A new game played until the bus has brought prisoners who walk to their lines.
    AutoplayTest::AutoplayRun run(1);
    // Walking prisoners heading for a place away from where they stand (one just called from the
    // pool has no destination of its own yet, and its agent's is where it stands).
    int heading = 0, pooled = 0;
    for (double until = 10.0; until <= 120.0 && heading == 0; until += 1.0) {
        run.PlayUntil(until);
        heading = pooled = 0;
        const auto dump = Gaolkeeper::StateDump::Dump({run.session->World(), run.session->Prefs()});
        for (const auto& prisoner : dump["prisoners"]) {
            ASSERT_EQ(prisoner["position"].size(), 3u);
            if (prisoner["state"] == "pool") {
                ++pooled;
                EXPECT_TRUE(prisoner["destination"].is_null()) << prisoner.dump();
            } else if (prisoner["state"] == "walking") {
                ASSERT_EQ(prisoner["destination"].size(), 3u) << prisoner.dump();
                const float dx =
                    prisoner["destination"][0].get<float>() - prisoner["position"][0].get<float>();
                const float dz =
                    prisoner["destination"][2].get<float>() - prisoner["position"][2].get<float>();
                heading += dx * dx + dz * dz > 0.01f;
            }
        }
    }
    EXPECT_GT(heading, 0) << "no prisoner walked to a place within two minutes of a new game";
    EXPECT_GT(pooled, 0);
}
