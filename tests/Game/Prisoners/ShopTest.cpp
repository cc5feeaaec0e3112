/*
 * Sells from a stocked shelf in two ways: by calling Sale directly, and by walking a buyer into a
 * trigger volume tied to the shop. Settings are made before the world starts, and the shelf is
 * stocked after it. The tests then step game time and read the sales log, the shelf count and the
 * objects in flight.
 */
#include "Game/Prisoners/Shop.h"

#include <gtest/gtest.h>

#include "IdleGame/TriggerFixture.h"
#include "ShopFixture.h"

namespace {

using TestSupport::ShopFixture;

TEST(ShopTest, ASaleTakesTheOldestItemsFliesThemOneAfterAnotherAndSellsAtOnce) {
    ShopFixture f(3, 7);
    TestSupport::SetSetting(f.shop, "_durationDelay", 0.2f);
    f.world.Start();
    f.Stock(4);
    const auto oldest = f.shelf.Data();
    f.shop.Sale();
    EXPECT_EQ(f.sold, (std::vector<int>{7}));
    ASSERT_EQ(f.shelf.Count(), 1);
    EXPECT_EQ(f.shelf.Data().front(), oldest[3]);
    std::vector<Engine::Ref<Engine::SceneObject>> flying;
    for (int i = 0; i < 3; ++i) flying.emplace_back(&oldest[static_cast<std::size_t>(i)]->View()->Object());
    f.world.StepSeconds(1.1);  // the first lands at 1 s, the others at 1.2 and 1.4
    EXPECT_FALSE(flying[0]);
    EXPECT_TRUE(flying[1]);
    f.world.StepSeconds(0.4);
    EXPECT_FALSE(flying[1]);
    EXPECT_FALSE(flying[2]);
    // The next sale starts from the first flight time again.
    f.Stock(3);
    // One item was left and three were added, so index 0 is the leftover. Had the delays run on
    // from the last sale, it would land at 1 + 3 * 0.2 = 1.6 s and still exist at 1.1 s.
    Engine::Ref<Engine::SceneObject> first = &f.shelf.Data()[0]->View()->Object();
    Engine::Ref<Engine::SceneObject> second = &f.shelf.Data()[1]->View()->Object();
    f.shop.Sale();
    f.world.StepSeconds(1.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST(ShopTest, ABuyerStayingInTheVolumeBuysOncePerVisitOutsideThePhysicsStep) {
    ShopFixture f(2, 3);
    auto& handler = TestSupport::MakeTriggerVolume<StoreCollisionHandler>(f.world, "Counter");
    TestSupport::SetSetting(f.shop, "_collisionHandler", &handler);
    Engine::SceneObject& buyer = TestSupport::MakeBody<Buyer>(f.world, "Buyer");
    bool soldInStep = false;
    // The |= keeps a true once set, so a later sale outside the physics step cannot hide an
    // earlier one inside it.
    auto watch = f.shop.Sold.Subscribe([&](int) { soldInStep |= f.world.GetTime().InPhysicsStep(); });
    f.world.Start();
    f.Stock(3);

    TestSupport::WalkTo(f.world, buyer, TestSupport::Inside);
    f.world.StepSeconds(1.0);
    EXPECT_EQ(f.sold, (std::vector<int>{3}));
    EXPECT_EQ(f.shelf.Count(), 1);
    EXPECT_FALSE(soldInStep);

    // Back again with one item on the shelf: nothing, until the shelf holds a sale's worth.
    TestSupport::WalkTo(f.world, buyer, TestSupport::Outside);
    TestSupport::WalkTo(f.world, buyer, TestSupport::Inside);
    f.world.StepSeconds(0.5);
    EXPECT_EQ(f.sold.size(), 1u);
    // One left over plus one added makes the two a sale needs, and the buyer already standing
    // there is served without walking in again.
    f.Stock(1);
    f.world.StepSeconds(0.5);
    EXPECT_EQ(f.sold, (std::vector<int>{3, 3}));
    EXPECT_EQ(f.shelf.Count(), 0);
}

}  // namespace
