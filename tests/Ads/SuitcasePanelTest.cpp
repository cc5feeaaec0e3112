/*
 * Follows the suitcase offer from the player stepping into its trigger to the money in the holder.
 * The panel asks the SDK for a rewarded video, the SDK reports the reward event through its
 * receiver, and the waiting payout adds 1000 once. The tests vary the ad mode, the number of
 * reports and the number of offers, then compare balances and request counts. Videos and reports
 * need frames to pass, so each payout is read after a step.
 */
#include "Ads/SuitcasePanel.h"

#include "Ads/AdEventManager.h"
#include "Ads/AdsFixture.h"
#include "Ads/SuitcaseTrigger.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Ui/Button.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/TriggerFixture.h"
#include "Platform/AdPanel.h"

namespace {

using Brenvik::IdleGame::SoftCurrencyHolder;

struct SuitcasePanelTest : TestSupport::AdsFixture {
    SoftCurrencyHolder& holder = MakePlayer();
    Engine::SceneObject& bkg = world.CreateObject("Bkg");
    Engine::SceneObject& panelNode = world.CreateObject("Panel");

    // Panels made here share the fixture's background and panel nodes and differ only in name and
    // in the holder they pay into.
    SuitcasePanel& MakePanel(const std::string& name, SoftCurrencyHolder& into) {
        auto& panel = world.Make<SuitcasePanel>(name);
        TestSupport::SetSetting(panel, "_holder", &into);
        TestSupport::SetSetting(panel, "bkg", &bkg.Node());
        TestSupport::SetSetting(panel, "panel", &panelNode.Node());
        return panel;
    }
    Platform::AdPanel* Player() { return world.GetScene().FindComponent<Platform::AdPanel>(); }
    // Sends the reward event by hand, as though a video had just ended, without asking for a new
    // one.
    void Report() { sdk.Receiver().Report(AdEventManager::RewardEventId); }
};

TEST_F(SuitcasePanelTest, AWatchedVideoPaysOnceAndOnlyOnce) {
    sdk.Configure(Platform::AdMode::Instant, 0);
    auto& panel = MakePanel("SuitcasePanel", holder);
    world.Start();

    panel.Get1000Money();
    EXPECT_EQ(holder.Value(), 0) << "nothing before the video is reported";
    // Even in Instant mode the report arrives with a later frame, so the balance is still 0 right
    // after the call.
    world.StepFrames(1);
    EXPECT_EQ(holder.Value(), 1000);
    EXPECT_EQ(Requests("show rewarded video [0600408444621]"), 1);

    Report();  // the SDK reports the same video again, or late
    Report();
    world.StepFrames(2);
    EXPECT_EQ(holder.Value(), 1000);
    // The payout is taken off the event once it has run. That is why the two extra reports above
    // found nothing to pay.
    EXPECT_FALSE(AdEventManager::Instance(world.GetWorld()).Holds(AdEventManager::RewardEventId));

    panel.Get1000Money();  // a second video pays for itself
    world.StepFrames(1);
    EXPECT_EQ(holder.Value(), 2000);
}

TEST_F(SuitcasePanelTest, AVideoThatIsNotWatchedPaysNothing) {
    struct Case {
        const char* name;
        Platform::AdMode mode;
        bool closeEarly;
    };
    for (const Case& c : {Case{"ads off", Platform::AdMode::Off, false},
                          Case{"closed before the end", Platform::AdMode::Panel, true}}) {
        SCOPED_TRACE(c.name);
        // Each case has its own world, because the clock, the SDK's mode and an ad left open would
        // otherwise carry over into the next one.
        Engine::TestWorld w;
        auto& sdk = w.GetWorld().Service<Platform::PublisherSdk>();
        w.GetWorld().Service<Platform::DebugLog>().SetSink(nullptr);
        sdk.Configure(c.mode, 5.0f);
        auto& player = w.Make<SoftCurrencyHolder>("Player");
        auto& panel = w.Make<SuitcasePanel>("SuitcasePanel");
        TestSupport::SetSetting(panel, "_holder", &player);
        w.Start();

        panel.Get1000Money();
        // One second into a 5 s video the ad is still on screen, so the close below comes before
        // the end.
        w.StepSeconds(1);
        if (c.closeEarly) {
            auto* ad = w.GetScene().FindComponent<Platform::AdPanel>();
            ASSERT_TRUE(ad && ad->Showing());
            ASSERT_TRUE(ad->CloseButton()->Click());
            EXPECT_FALSE(ad->Showing());
        }
        // Ten more seconds run well past the video's 5 s, so a payout that was merely late would
        // show up too.
        w.StepSeconds(10);
        EXPECT_EQ(player.Value(), 0);
    }
}

TEST_F(SuitcasePanelTest, TwoOffersBeforeThePayoutPayOnlyTheSecondAndOnlyOnce) {
    sdk.Configure(Platform::AdMode::Panel, 2.0f);
    auto& other = world.Make<SoftCurrencyHolder>("OtherHolder");
    auto& first = MakePanel("First", holder);
    auto& second = MakePanel("Second", other);
    world.Start();

    // Both offers wait for the same reward event, and the second takes the place of the first. The
    // two videos of 2 s need 4 of the 6 s stepped, so both are reported, yet only one 1000 is
    // paid, and it goes to `other`.
    first.Get1000Money();
    second.Get1000Money();
    world.StepSeconds(6);  // both videos play to the end, one after the other
    EXPECT_EQ(holder.Value(), 0);
    EXPECT_EQ(other.Value(), 1000);
}

TEST_F(SuitcasePanelTest, OpeningShowsTheBackgroundAndThePanelAndAnInterstitial) {
    // Both nodes are hidden first, so that finding them active afterwards can only be the work of
    // Open.
    bkg.SetActive(false);
    panelNode.SetActive(false);
    auto& panel = MakePanel("SuitcasePanel", holder);
    world.Start();
    panel.Open();
    EXPECT_TRUE(bkg.ActiveSelf());
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(Requests("show interstitial"), 1);
    panel.Close();
    EXPECT_FALSE(bkg.ActiveSelf());
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(SuitcasePanelTest, OnlyThePlayerWalkingInOpensTheSuitcase) {
    panelNode.SetActive(false);
    auto& panel = MakePanel("SuitcasePanel", holder);
    auto& trigger = TestSupport::MakeTriggerVolume<SuitcaseTrigger>(world, "Suitcase");
    TestSupport::SetSetting(trigger, "suitcasePanel", &panel);
    // The bodies differ in the component they carry: an assistant's, none at all, or the player's.
    // That is what the trigger has to tell apart.
    auto& assistant = TestSupport::MakeBody<Brenvik::IdleGame::AssistantCollision>(world, "Assistant");
    auto& prisoner = TestSupport::MakeBody<>(world, "Prisoner");
    auto& player = TestSupport::MakeBody<Brenvik::IdleGame::PlayerCollision>(world, "PlayerBody");
    world.Start();

    // The assistant and the prisoner go in before the player, because once the panel is open a
    // wrong reaction to them could no longer be seen in IsOpen.
    TestSupport::WalkTo(world, assistant, TestSupport::Inside);
    TestSupport::WalkTo(world, prisoner, TestSupport::Inside);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(Requests("show interstitial"), 0);

    TestSupport::WalkTo(world, player, TestSupport::Inside);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(Requests("show interstitial"), 1);
}

}  // namespace
