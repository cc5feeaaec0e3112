// The assistants' record: read before the first frame, written at every upgrade and hire.
#include "IdleGame/AssistantsSavePresenter.h"

#include <gtest/gtest.h>

#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "SetSetting.h"

namespace {

using Brenvik::IdleGame::AssistantsSavePresenter;
using TestSupport::SetSetting;

constexpr const char* Key = "assistants";

// The store is created before the world and shared with it, so a test can plant a record ahead of
// the start and read afterwards what the presenter wrote.
struct AssistantsSavePresenterTest : ::testing::Test {
    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    Engine::TestWorld world{0, store};
    Brenvik::IdleGame::SoftCurrencyHolder& holder =
        world.Make<Brenvik::IdleGame::SoftCurrencyHolder>("Player");
    AssistantsSavePresenter& presenter = world.Make<AssistantsSavePresenter>("Assistants");

    // Record, money and settings must be in place before world.Start, since the presenter works
    // from them once the world runs. An empty `record` leaves the key unset, and the count then
    // starts at 0.
    void Start(const std::string& record) {
        if (!record.empty()) store->SetString(Key, record);
        store->SetString("SoftCurrency", R"({"_value":500})");
        SetSetting(presenter, "_guid", std::string(Key));
        SetSetting(presenter, "_softCurrencyHolder", &holder);
        world.Start();
    }
};

TEST_F(AssistantsSavePresenterTest, TheCountOnlyGrows) {
    Start(R"({"_stats":{"_speed":5,"_capacity":7,"_capacityLevel":2,"_speedLevel":1,"_count":3}})");
    // Read back after the start instead of reusing the literal above, because the text can differ
    // for equal values: a write prints the speed 5 as 5.0.
    const std::string stored = store->GetString(Key);
    presenter.ChangeCount(2);
    presenter.ChangeCount(3);
    EXPECT_EQ(store->GetString(Key), stored) << "nothing written";
    presenter.ChangeCount(4);
    EXPECT_EQ(presenter.Count(), 4);
    EXPECT_EQ(store->GetString(Key),
              R"({"_stats":{"_speed":5.0,"_capacity":7,"_capacityLevel":2,"_speedLevel":1,"_count":4}})");
}

// Speed and capacity calls carry the new level, the new value and the price; the count call has no
// level. The prices come off the 500 stored by Start: 500 - 100 - 150 - 200 = 50.
TEST_F(AssistantsSavePresenterTest, EveryUpgradeIsPaidAndWritten) {
    Start("");
    EXPECT_EQ(presenter.Count(), 0);
    presenter.OnSpeedUpgraded(1, 2.5f, 100);
    presenter.OnCapacityUpgraded(3, 8, 150);
    presenter.OnCountUpgraded(2, 200);
    EXPECT_EQ(presenter.Money(), 50);
    EXPECT_EQ(store->GetString(Key),
              R"({"_stats":{"_speed":2.5,"_capacity":8,"_capacityLevel":3,"_speedLevel":1,"_count":2}})");
}

}  // namespace
