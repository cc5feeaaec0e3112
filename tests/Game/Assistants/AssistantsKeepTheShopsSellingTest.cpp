// Two stacking assistants hired on the shipped prison map keep its shops selling with nobody else
// stocking a shelf: the player only stands on the shower's floor, the bus keeps coming.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Assistants/StackingAssistent.h"
#include "Game/Prisoners/PrisonMapFixture.h"

namespace {

struct AssistantsKeepTheShopsSelling : TestSupport::PrisonMapFixture {
    void SetUp() override {
        // A store in which levels 3 and 4 are open too and the first two assistants were hired.
        const std::string paid = R"({"_dynamicCost":{"_currentCost":0,"_currentPercent":1}})";
        for (const char* zone : {"Level3Gate", "Level4Gate", "StackingAssistant1", "StackingAssistant2"})
            store->SetString(std::string("BuyZone/") + zone, paid);
        store->SetString(
            "AssistantsSaves",
            R"({"_stats":{"_speed":0,"_capacity":0,"_capacityLevel":0,"_speedLevel":0,"_count":2}})");
        PrisonMapFixture::SetUp();
        // Their zones shown, as the finished map-wide tutorial shows every assistant's zone at load.
        for (const char* post : {"StackingAssistant1", "StackingAssistant2"})
            Object(std::string("/Prison/Level4/Zones/") + post).SetActive(true);
        world->StepFrames(1);
    }
};

/// GK_ASSISTANTS_MINUTES=30 runs it for half an hour of game time.
TEST_F(AssistantsKeepTheShopsSelling, EveryMinuteBothShopsSellWithOnlyTheAssistantsStockingThem) {
    const char* minutesSetting = std::getenv("GK_ASSISTANTS_MINUTES");
    const int minutes = minutesSetting ? std::atoi(minutesSetting) : 10;
    for (const char* post : {"StackingAssistant1", "StackingAssistant2"}) {
        const auto& assistant = Get<StackingAssistent>(std::string("/Prison/Level4/Stations/") + post);
        ASSERT_TRUE(assistant.Object().ActiveInHierarchy()) << post;
        ASSERT_TRUE(assistant.IsHired()) << post;
    }
    ASSERT_TRUE(WalkTo(std::string(Stations1) + "Shower/ShowerFloor")) << "the player reached the shower";
    TheBus().OnTutorialCompleted();
    const std::vector<Shop*> shops = OpenShops();
    ASSERT_EQ(shops.size(), 2u) << "the uniform counter and the canteen";
    for (const Shop* shop : shops) ASSERT_EQ(shop->Count(), 0) << "nobody stocked a shelf";

    // The first minute fills the road; from then on every minute both shops sell.
    world->StepSeconds(60.0);
    std::vector<int> before;
    for (const Shop* shop : shops) before.push_back(shop->SalesMade());
    for (int minute = 2; minute <= minutes; ++minute) {
        world->StepSeconds(60.0);
        for (std::size_t i = 0; i < shops.size(); ++i) {
            EXPECT_GT(shops[i]->SalesMade(), before[i])
                << shops[i]->Object().Name() << " in minute " << minute;
            before[i] = shops[i]->SalesMade();
        }
    }
}

}  // namespace
