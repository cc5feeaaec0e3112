// Before the first frame the records are read first and the buy zones replay their purchases last,
// whatever the order of the objects in the scene.
#include "IdleGame/StartOrder.h"

#include <gtest/gtest.h>

#include "BuyZoneFixture.h"
#include "Engine/Navigation/NavAgent.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/TutorialSavePresenter.h"

namespace {

using namespace Brenvik::IdleGame;
using namespace TestSupport;

// The count is 3 while the zone below has _number 2: its replay is expected to leave this text
// exactly as it is.
constexpr const char* AssistantsRecord =
    R"({"_stats":{"_speed":5.0,"_capacity":7,"_capacityLevel":2,"_speedLevel":1,"_count":3}})";
// Only _areaMask and _currentLevel are expected to change in the replay. The other fields are
// there to show that they survive it.
constexpr const char* PlayerRecord =
    R"({"_stats":{"_speed":6.0,"_capacity":9,"_areaMask":1,"_currentLevel":1,"_capacityLevel":4,)"
    R"("_speedLevel":3,"_isTutorialCompleted":true}})";

// Both the sequence of events and the stored text are compared. A zone that replayed on a record
// not yet read could still unlock, but saved fields missing from the store would give it away.
TEST(StartOrderTest, PaidZonesReplayTheirPurchasesOnRecordsAlreadyRead) {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    store->SetString("assistants", AssistantsRecord);
    store->SetString("player", PlayerRecord);
    // Both zones are stored as already paid, so they unlock during Start without the test making a
    // payment.
    store->SetString("assistant-2", ZoneDocument(0, "0.0"));
    store->SetString("level-1", ZoneDocument(0, "0.0"));
    Engine::TestWorld world(0, store);
    std::vector<std::string> order;

    // The zones come first in the scene, so only the execution orders can put them last.
    auto assistantZone = MakeZone<AssistantBuyZone>(world, 500, "assistant-2", "AssistantZone");
    auto levelZone = MakeZone<LevelBuyZone>(world, 900, "level-1", "LevelZone");
    auto& tutorial = world.Make<TutorialSavePresenter>("Tutorial");
    auto& assistants = world.Make<AssistantsSavePresenter>("Assistants");
    PlayerBody player(world);
    auto& agent = *player.body.AddComponent<Engine::NavAgent>();
    auto& saves = world.Make<PlayerSavePresenter>("PlayerSaves");
    SetSetting(tutorial, "_guid", std::string("tutorial"));
    SetSetting(assistants, "_guid", std::string("assistants"));
    SetSetting(saves, "_guid", std::string("player"));
    SetSetting(saves, "_playerAgent", &agent);
    SetSetting(assistantZone.presenter, "_number", 2);
    SetSetting(assistantZone.presenter, "_assistantsSavePresenter", &assistants);
    // A bit mask: 0b11 is the 3 expected in the stored _areaMask, up from 1.
    SetSetting(levelZone.presenter, "_navMeshMaskId", 0b11);
    // For a zone located at level 1, the stored _currentLevel is expected to go from 1 to 2.
    SetSetting(levelZone.presenter, "_buyZoneLevelLocated", 1);
    SetSetting(levelZone.presenter, "_playerSavePresenter", &saves);
    // Subscribed before Start because all five events fire inside it; a later listener would miss
    // them.
    Engine::Subscription notes[] = {
        saves.Loaded.Subscribe([&] { order.push_back("player"); }),
        assistants.Loaded.Subscribe([&] { order.push_back("assistants"); }),
        tutorial.Loaded.Subscribe([&] { order.push_back("tutorial"); }),
        assistantZone.presenter.Unlocked.Subscribe(
            [&](BuyZonePresenter*) { order.push_back("assistant zone"); }),
        levelZone.presenter.Unlocked.Subscribe([&](BuyZonePresenter*) { order.push_back("level zone"); }),
    };
    world.Start();

    // The three save presenters load in the reverse of the order they were made in, and the zones,
    // made first, come last. Creation order therefore cannot produce this sequence by chance.
    EXPECT_EQ(order,
              (std::vector<std::string>{"player", "assistants", "tutorial", "assistant zone", "level zone"}));
    EXPECT_EQ(store->GetString("assistants"), AssistantsRecord) << "every field intact";
    EXPECT_EQ(assistants.Count(), 3);
    EXPECT_FLOAT_EQ(assistants.Speed(), 5.0f);
    EXPECT_EQ(assistants.Capacity(), 7);
    EXPECT_EQ(assistants.CapacityLevel(), 2);
    EXPECT_EQ(assistants.SpeedLevel(), 1);
    EXPECT_EQ(store->GetString("player"),
              R"({"_stats":{"_speed":6.0,"_capacity":9,"_areaMask":3,"_currentLevel":2,"_capacityLevel":4,)"
              R"("_speedLevel":3,"_isTutorialCompleted":true}})")
        << "the level purchase replayed on the loaded record";
    // The new mask must reach the live agent as well as the record.
    EXPECT_EQ(agent.AreaMask(), 0b11);
}

}  // namespace
