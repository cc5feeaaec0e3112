// The rooms menu opens a room's panel for the player, never for an assistant; each room opens its
// shop guided while no speed step is owned, and the upgrades room also asks for an interstitial ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiRect.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Economy/RoomsMenu.h"
#include "Game/Economy/UpgradesShop.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/Trigger.h"
#include "IdleGame/TriggerFixture.h"
#include "Platform/DebugLog.h"
#include "Platform/PublisherSdk.h"

namespace {

using namespace TestSupport;
using Brenvik::IdleGame::AssistantCollision;
using Brenvik::IdleGame::PlayerCollision;
using Brenvik::IdleGame::Trigger;

// Walks a player body and an assistant body through two trigger volumes and checks which panels,
// shops and ads respond. SetUp wires the triggers, panels and shops into a RoomsMenu before the
// world starts, so from then on a body entering or leaving a volume drives the menu. The tests
// read the result from the panels' active flags, the shops' guided flags and the request list kept
// by the ad service. The world is declared first because the other members are made from it.
struct RoomsMenuTest : ::testing::Test {
    Engine::TestWorld world;
    Trigger& hrRoom = MakeTriggerVolume<Trigger>(world, "HiringRoom");
    Trigger& upgradesRoom = MakeTriggerVolume<Trigger>(world, "UpgradesRoom");
    Engine::SceneObject& hrPanel = world.CreateObject("HiringPanel");
    Engine::SceneObject& upgradesPanel = world.CreateObject("UpgradesPanel");
    Engine::SceneObject& player = MakeBody<PlayerCollision>(world, "Player");
    Engine::SceneObject& assistant = MakeBody<AssistantCollision>(world, "Assistant");
    UpgradesShop& shop = *upgradesPanel.AddComponent<UpgradesShop>();
    Engine::Button& exitButton = world.Make<Engine::Button>("Exit");
    Engine::UiRect& arrow = world.Make<Engine::UiRect>("Arrow");
    Platform::PublisherSdk& sdk = world.GetWorld().Service<Platform::PublisherSdk>();
    Brenvik::IdleGame::AssistantsSavePresenter& assistantsSaves =
        world.Make<Brenvik::IdleGame::AssistantsSavePresenter>("Saves");
    Engine::Button& hrExitButton = world.Make<Engine::Button>("HiringExit");
    // Stays null until SetUp, since this shop is added to the menu's own object, which is made
    // there.
    AssistantsShop* hrShop = nullptr;

    void SetUp() override {
        world.GetWorld().Service<Platform::DebugLog>().SetSink(nullptr);
        SetSetting(shop, "_exitButton", &exitButton);
        SetSetting(shop, "_arrowUI", &arrow);
        // The two rooms stand apart; the fixture's volumes sit at the origin.
        upgradesRoom.Node().SetPosition({20, 0, 0});
        auto& menu = world.Make<RoomsMenu>("Menu");
        // The hiring room's shop sits on the menu's own object.
        hrShop = menu.Object().AddComponent<AssistantsShop>();
        SetSetting(assistantsSaves, "_guid", std::string("assistants"));
        SetSetting(*hrShop, "_saves", &assistantsSaves);
        SetSetting(*hrShop, "_exitButton", &hrExitButton);
        SetSetting(menu, "_hrPanel", &hrPanel);
        SetSetting(menu, "_upgradesPanel", &upgradesPanel);
        SetSetting(menu, "_hrTrigger", &hrRoom);
        SetSetting(menu, "_upgradesTrigger", &upgradesRoom);
        // Both panels begin hidden, so a panel seen active after a walk was opened by that walk.
        hrPanel.SetActive(false);
        upgradesPanel.SetActive(false);
        // Starting comes last: by now the menu and both shops have their settings, and the panels
        // are hidden.
        world.Start();
    }
    // Counts the entries of the service's request list that begin with the interstitial text. The
    // list is not cleared between walks, so the count is a running total for the test, going 0, 1,
    // 2 in the ad test.
    int BlackAdsAsked() const {
        return static_cast<int>(
            std::count_if(sdk.Requests().begin(), sdk.Requests().end(),
                          [](const std::string& r) { return r.starts_with("show second interstitial"); }));
    }
};

TEST_F(RoomsMenuTest, ThePlayerWalkingInShowsTheRoomsPanelAndWalkingOutHidesIt) {
    WalkTo(world, player, Inside);
    EXPECT_TRUE(hrPanel.ActiveSelf());
    EXPECT_FALSE(upgradesPanel.ActiveSelf());
    // Goes from one room to the other with no stop at Outside, so this single walk has to close
    // the first panel and open the second.
    WalkTo(world, player, {20, 0, 0});
    EXPECT_FALSE(hrPanel.ActiveSelf());
    EXPECT_TRUE(upgradesPanel.ActiveSelf());
    WalkTo(world, player, Outside);
    EXPECT_FALSE(upgradesPanel.ActiveSelf());
}

TEST_F(RoomsMenuTest, EveryEntryToTheUpgradesRoomOpensTheShopGuidedWhileNoSpeedStepIsOwned) {
    WalkTo(world, player, {20, 0, 0});
    ASSERT_TRUE(upgradesPanel.ActiveSelf());
    EXPECT_TRUE(shop.IsGuided());
    WalkTo(world, player, Outside);

    // Whatever the panel was left showing, the next entry starts the guided visit again.
    arrow.Object().SetActive(false);
    // Together with the hidden arrow this is the reverse of a guided visit, so the checks after
    // the next entry pass only if that entry sets both again.
    exitButton.SetInteractable(true);
    WalkTo(world, player, {20, 0, 0});
    EXPECT_TRUE(upgradesPanel.ActiveSelf());
    EXPECT_TRUE(shop.IsGuided());
    EXPECT_TRUE(arrow.Object().ActiveSelf()) << "the arrow points at the speed button";
    EXPECT_FALSE(exitButton.Interactable()) << "only the speed button works on a guided visit";
}

TEST_F(RoomsMenuTest, OnlyThePlayerWalkingIntoTheUpgradesRoomIsShownAnInterstitial) {
    // The assistant's visit and the player's visit to the hiring room come before the first count,
    // so one check for zero covers both.
    WalkTo(world, assistant, {20, 0, 0});
    WalkTo(world, assistant, Outside);
    WalkTo(world, player, Inside);
    EXPECT_EQ(BlackAdsAsked(), 0) << "an assistant, or the hiring room, shows no ad";
    WalkTo(world, player, {20, 0, 0});
    EXPECT_EQ(BlackAdsAsked(), 1);
    WalkTo(world, player, Outside);
    WalkTo(world, player, {20, 0, 0});
    EXPECT_EQ(BlackAdsAsked(), 2) << "one ad at every entry";
}

TEST_F(RoomsMenuTest, AnAssistantInTheRoomOpensNothingAndItsLeavingClosesNothing) {
    WalkTo(world, assistant, Inside);
    EXPECT_FALSE(hrPanel.ActiveSelf()) << "an assistant opens no panel";
    WalkTo(world, assistant, Outside);

    WalkTo(world, player, Inside);
    ASSERT_TRUE(hrPanel.ActiveSelf());
    // The assistant comes and goes while the player stays inside. A menu that closed the panel for
    // any leaving body would fail here.
    WalkTo(world, assistant, Inside);
    WalkTo(world, assistant, Outside);
    EXPECT_TRUE(hrPanel.ActiveSelf()) << "the player is still in the room";
}

TEST_F(RoomsMenuTest, TheHiringRoomOpensItsShopGuidedAndThePanelsExitButtonClosesIt) {
    WalkTo(world, player, Inside);
    ASSERT_TRUE(hrPanel.ActiveSelf());
    EXPECT_TRUE(hrShop->IsGuided()) << "the assistants were never sped up";
    EXPECT_FALSE(hrExitButton.Click()) << "only the speed button works on a guided visit";
    EXPECT_TRUE(hrPanel.ActiveSelf());

    // The guided state is ended by hand and no speed step is bought, which is why the next entry
    // to the room is guided again.
    hrShop->ChangeState(true, false);  // as the first speed purchase ends the guided visit
    EXPECT_TRUE(hrExitButton.Click());
    EXPECT_FALSE(hrPanel.ActiveSelf());
    // The button closed the panel while the player still stood in the volume, so the player has to
    // leave before there can be a new entry.
    WalkTo(world, player, Outside);
    WalkTo(world, player, Inside);
    EXPECT_TRUE(hrPanel.ActiveSelf()) << "the next entry opens it again";
    EXPECT_TRUE(hrShop->IsGuided());
}

}  // namespace
