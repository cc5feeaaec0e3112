/*
 * Stocks a shelf with three items, fills the store and steps the world clock, checking the sales
 * through an event log and the shelf's own contents.
 */
#include "Game/Prisoners/AutoStore.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"

namespace {

TEST(AutoStoreTest, SellsTheNewestItemEveryDelayUntilEmptyAndIgnoresAFillWhileBusy) {
    TestSupport::ShopFixture f;
    AutoStore& store = f.world.Make<AutoStore>("AutoStore");
    TestSupport::SetSetting(store, "_stack", &f.shelf);
    std::vector<std::string> log;
    auto started = store.Started.Subscribe([&] { log.push_back("started"); });
    auto sold = store.Sold.Subscribe([&](int count) { log.push_back("sold " + std::to_string(count)); });
    f.world.Start();
    f.Stock(3);
    // Taken before any sale, so items[1] must be last on the shelf once the third item has gone.
    const auto items = f.shelf.Data();

    store.OnFilled();
    store.OnFilled();
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    f.world.StepSeconds(0.52);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(f.shelf.Data().back(), items[1]);  // the newest went first
    // 1.52 s have now passed, enough for all three sales.
    f.world.StepSeconds(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "sold 1", "sold 1", "sold 1"}));
    EXPECT_FALSE(store.IsBusy());
}

}  // namespace
