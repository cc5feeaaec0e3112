// What each kind of buy zone does besides taking money: the free zone's button, the level, room and
// assistant zones' actions on unlocking.
#include <gtest/gtest.h>

#include "BuyZoneFixture.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Visual/Material.h"
#include "Engine/Visual/MeshRenderer.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/FadingButton.h"
#include "IdleGame/FreeBuyZonePresenter.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/RoomBuyZone.h"

namespace {

using namespace Brenvik::IdleGame;
using namespace TestSupport;

// The members are built in this order because each needs the one before: the world reads and
// writes through the store, and the player is made inside the world.
struct BuyZoneKindsTest : ::testing::Test {
    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    Engine::TestWorld world{0, store};
    PlayerBody player{world};

    // SetUp runs after the player is built but before a test calls world.Start(). The balance is
    // therefore in the store in time for the holder, which reads 5000 once the world has started.
    void SetUp() override { store->SetString("SoftCurrency", R"({"_value":5000})"); }
    /// Walks in, waits for the zone to be paid, walks out.
    void Visit() {
        player.MoveTo(world, Inside);
        // Two seconds are 120 frames, long enough for the delay and the whole payment at the
        // prices used with it here, 100 and 600.
        world.StepSeconds(2.0);
        player.MoveTo(world, Outside);
    }
};

// The free zone shares the delay of the paying zones, but it ends in a button instead of a
// payment. With the player outside, the button stays transparent and refuses a click. Pressing it
// after the delay unlocks the zone, and the balance stays at 5000 throughout.
TEST_F(BuyZoneKindsTest, AFreeZoneShowsItsButtonAfterTheDelayAndAPressUnlocksItForNothing) {
    auto zone = MakeZone<FreeBuyZonePresenter>(world, 300, "free");
    auto& panel = world.CreateObject("Button");
    auto& group = *panel.AddComponent<Engine::UiGroup>();
    auto& button = *panel.AddComponent<Engine::Button>();
    auto& fading = *panel.AddComponent<FadingButton>();
    // The fading button is given its group as a setting. The Button gets no such link and only
    // shares the panel object, yet its Click() must follow what the fading button allows.
    SetSetting(fading, "_canvasGroup", &group);
    SetSetting(zone.presenter, "_unlockButton", &fading);
    world.Start();
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group.Opacity(), 0.0f) << "faded out from the start";
    EXPECT_FALSE(button.Click());

    player.MoveTo(world, Inside);
    // MoveTo has already run two frames, so this check falls about 0.33 s after the move and the
    // next about 0.53 s after it. The button must become clickable between the two.
    world.StepSeconds(0.3);
    EXPECT_FALSE(fading.CanClick());
    world.StepSeconds(0.2);
    EXPECT_TRUE(fading.CanClick());
    EXPECT_TRUE(group.Interactable());
    // The fade needs more time than the click: the button already takes presses at the check
    // above, while full opacity is only expected after these further 0.6 s.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group.Opacity(), 1.0f);
    EXPECT_EQ(player.holder.Value(), 5000) << "standing in a free zone takes no money";

    EXPECT_TRUE(button.Click());
    EXPECT_TRUE(zone.presenter.IsUnlocked());
    EXPECT_EQ(zone.unlockable.calls.size(), 1u);
    // The zone's record is written as fully paid although no money was taken, so the free unlock
    // is stored like a bought one.
    EXPECT_EQ(store->GetString("free"), ZoneDocument(0, "0.0"));
    EXPECT_FALSE(fading.CanClick()) << "the zone's volume went off, and the player with it";
    EXPECT_EQ(player.holder.Value(), 5000);
}

// All the level zone's effects hang on one payment: the agent's mask, the saved level, the wall,
// the floor's material and the zone's own object.
TEST_F(BuyZoneKindsTest, ALevelZoneOpensTheNextLevelToThePlayer) {
    auto zone = MakeZone<LevelBuyZone>(world, 600, "level-1");
    auto& agent = *player.body.AddComponent<Engine::NavAgent>();
    agent.SetAreaMask(0b001);
    auto& saves = world.Make<PlayerSavePresenter>("Saves");
    SetSetting(saves, "_guid", std::string("player"));
    SetSetting(saves, "_playerAgent", &agent);
    auto& wall = world.CreateObject("Wall");
    auto& floor = *world.CreateObject("Floor").AddComponent<Engine::MeshRenderer>();
    Engine::Material open;
    open.name = "Open";
    // The mask has one bit for each area. The agent starts with 0b001, area 0 alone, and takes
    // over 0b011, areas 0 and 1, when the zone is bought.
    SetSetting(zone.presenter, "_navMeshMaskId", 0b011);
    SetSetting(zone.presenter, "_buyZoneLevelLocated", 1);
    SetSetting(zone.presenter, "_playerSavePresenter", &saves);
    SetSetting(zone.presenter, "_objectToTurnOff", &wall);
    SetSetting(zone.presenter, "_meshRendererUnlockables", std::vector{&floor});
    SetSetting(zone.presenter, "_unlockedMaterial", Engine::AssetPtr<Engine::Material>{&open});
    world.Start();
    Visit();
    EXPECT_TRUE(zone.presenter.IsUnlocked());
    EXPECT_EQ(agent.AreaMask(), 0b011);
    // The zone is located on level 1, so buying it makes level 2 the current one.
    EXPECT_EQ(saves.CurrentLevel(), 2);
    EXPECT_FALSE(wall.ActiveSelf());
    EXPECT_FALSE(zone.presenter.Object().ActiveSelf());
    EXPECT_EQ(floor.MaterialAt(0).name, "Open");
    EXPECT_EQ(player.holder.Value(), 4400);
}

TEST_F(BuyZoneKindsTest, ARoomZoneTakesTheLocksOff) {
    auto zone = MakeZone<RoomBuyZone>(world, 100, "room");
    auto& bars = world.CreateObject("Bars");
    auto& tape = world.CreateObject("Tape");
    // Two locks are set to show that the zone goes through its list and does not stop at the
    // first.
    SetSetting(zone.presenter, "_locks", std::vector{&bars, &tape});
    world.Start();
    Visit();
    EXPECT_TRUE(zone.presenter.IsUnlocked());
    EXPECT_FALSE(bars.ActiveSelf());
    EXPECT_FALSE(tape.ActiveSelf());
}

// The hired count becomes the zone's number and does not merely go up by one: a single visit to
// the zone numbered 2 gives 2, with no zone numbered 1 in the world.
TEST_F(BuyZoneKindsTest, AnAssistantZoneRaisesTheHiredCountAndGoesAway) {
    auto zone = MakeZone<AssistantBuyZone>(world, 100, "assistant-2");
    auto& saves = world.Make<AssistantsSavePresenter>("Assistants");
    SetSetting(saves, "_guid", std::string("assistants"));
    SetSetting(zone.presenter, "_number", 2);
    SetSetting(zone.presenter, "_assistantsSavePresenter", &saves);
    world.Start();
    Visit();
    EXPECT_EQ(saves.Count(), 2);
    EXPECT_FALSE(zone.presenter.Object().ActiveSelf());
    // The test never calls a save itself, so the unlock must have written the record. Only the
    // count is searched for, which leaves room for other members in the document.
    EXPECT_NE(store->GetString("assistants").find(R"("_count":2)"), std::string::npos);
}

}  // namespace
