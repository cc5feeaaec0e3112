/*
 * Unlocks a buy zone and watches the plug tied to it shrink and then switch itself off.
 */
#include "Game/Prisoners/Plug.h"

#include <gtest/gtest.h>

#include "IdleGame/BuyZoneFixture.h"
#include "IdleGame/NormalBuyZonePresenter.h"

namespace {

TEST(PlugTest, ShrinksAwayAndIsGoneWhenItsZoneUnlocks) {
    Engine::TestWorld world;
    auto zone = TestSupport::MakeZone<Brenvik::IdleGame::NormalBuyZonePresenter>(world, 100, "plugged");
    Plug& plug = world.Make<Plug>("Plug");
    TestSupport::SetSetting(plug, "_buyZone", &zone.presenter);
    world.Start();
    world.StepSeconds(0.5);
    EXPECT_TRUE(plug.Object().ActiveSelf());

    zone.presenter.Unlock();
    // Sampled in mid-shrink: the plug is smaller but still active. The next step brings the total
    // to 0.6 seconds, when it must be inactive.
    world.StepSeconds(0.25);
    EXPECT_LT(plug.Node().LocalScale().x, 1.0f);
    EXPECT_TRUE(plug.Object().ActiveSelf());
    world.StepSeconds(0.35);
    EXPECT_FALSE(plug.Object().ActiveSelf());
}

}  // namespace
