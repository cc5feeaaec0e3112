/*
 * Checks the treasure box: when it and the interstitials are requested, which of its two panels it
 * uses, and how the tapping game on that panel ends in a rewarded video. The box picks the
 * landscape or the portrait child at start, so the world must be started before a test reaches for
 * the panel. When the SDK shows the box the panel opens; taps fill its bar, time drains it, and
 * reaching half finishes the game.
 */
#include "Ads/TreasureBox.h"

#include "Ads/AdsFixture.h"
#include "Ads/AutoAdSettings.h"
#include "Ads/TreasureBoxManager.h"
#include "Engine/Core/Scene.h"
#include "Engine/Ui/Slider.h"

namespace {

struct TreasureBoxTest : TestSupport::AdsFixture {
    /// A treasure box named as the SDK addresses it, with a landscape and a portrait panel.
    TreasureBox& MakeBox() {
        auto& box = world.Make<TreasureBox>("TreasureBox");
        for (const char* name : {"Landscape", "Portrait"}) {
            auto& panel = world.CreateObject(name, &box.Node());
            auto* slider = panel.AddComponent<Engine::Slider>();
            auto* manager = panel.AddComponent<TreasureBoxManager>();
            TestSupport::SetSetting(*manager, "BoxSlider", slider);
            TestSupport::SetSetting(*manager, "MaxValue", 10.0f);
        }
        return box;
    }
    // BoxPanel must not be null here, so call this, and Bar below, only after the world has
    // started.
    TreasureBoxManager& Manager(TreasureBox& box) {
        return *box.BoxPanel()->Object().GetComponent<TreasureBoxManager>();
    }
    float Bar(TreasureBox& box) { return box.BoxPanel()->Object().GetComponent<Engine::Slider>()->Value(); }
};

TEST_F(TreasureBoxTest, InterstitialsAndBoxesAreAskedForAtTheirTimes) {
    // With ads off the SDK still records each request, but no ad gets in the way of the timing.
    sdk.Configure(Platform::AdMode::Off, 0);
    MakeBox();
    world.Start();
    struct Moment {
        double at;
        int interstitials;
        int boxes;
    };
    // Interstitials come every 45 s: the fourth at 180, the sixth at 270 and the next not before
    // 315, so the count stays at 6 around 300. Boxes come at 180 and then 120 s later, at 300.
    // Each moment lies 0.1 s to one side of a due time.
    for (const Moment& m : {Moment{44.9, 0, 0}, Moment{45.1, 1, 0}, Moment{179.9, 3, 0}, Moment{180.1, 4, 1},
                            Moment{299.9, 6, 1}, Moment{300.1, 6, 2}}) {
        // Stepping by the difference to the elapsed time keeps frame rounding from adding up over
        // the moments.
        world.StepSeconds(m.at - world.GetTime().Elapsed());
        SCOPED_TRACE(m.at);
        EXPECT_EQ(Requests("show second interstitial"), m.interstitials);
        EXPECT_EQ(Requests("show treasure box"), m.boxes);
    }
}

TEST_F(TreasureBoxTest, ThePanelFollowsTheSettingsOrientationEvenWhenTheSettingsComeLaterInTheScene) {
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        Engine::TestWorld w;
        w.GetWorld().Service<Platform::DebugLog>().SetSink(nullptr);
        auto& box = w.Make<TreasureBox>("TreasureBox");
        auto& landscape = w.CreateObject("Landscape", &box.Node());
        auto& portrait = w.CreateObject("Portrait", &box.Node());
        auto& settings = w.Make<AutoAdSettings>("Settings");  // after the box, in scene order
        TestSupport::SetEnumSetting(settings, "orientation", orientation);
        // The box comes before the settings in scene order, so it has to choose its panel in a way
        // that does not depend on the settings having started first.
        w.Start();
        EXPECT_EQ(box.BoxPanel(), orientation == 0 ? &landscape.Node() : &portrait.Node());
        EXPECT_FALSE(landscape.ActiveSelf());
        EXPECT_FALSE(portrait.ActiveSelf());
    }
}

TEST_F(TreasureBoxTest, TheBoxOpensWhenTheSdkShowsItAndTheTapGameAsksForAVideoOnceHalfFull) {
    sdk.Configure(Platform::AdMode::Instant, 0);
    auto& box = MakeBox();
    world.Start();
    ASSERT_NE(box.BoxPanel(), nullptr);
    sdk.ShowBox({});
    world.StepFrames(1);
    auto& panel = box.BoxPanel()->Object();
    ASSERT_TRUE(panel.ActiveSelf());

    world.StepSeconds(2);
    EXPECT_EQ(Bar(box), 0.0f) << "no tapping leaves the bar empty";
    // Each tap adds 1, so four reach 4, short of half of the 10 set as MaxValue, and no video is
    // requested. A second of draining then leaves 4 - 2 = 2.
    for (int tap = 0; tap < 4; ++tap) Manager(box).OnClickOpenBox();
    world.StepSeconds(1);
    EXPECT_NEAR(Bar(box), 2.0f, 0.05f) << "four taps, then a second of draining at 2 a second";
    EXPECT_EQ(Requests("show rewarded video"), 0);

    // Three more taps lift the bar from about 2 to about 5, half of 10. That finishes the game,
    // hides the panel and asks for the video.
    for (int tap = 0; tap < 3; ++tap) Manager(box).OnClickOpenBox();
    world.StepFrames(1);
    EXPECT_TRUE(Manager(box).IsFinish());
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(Requests("show rewarded video []"), 1);  // one empty argument

    box.ShowBoxHanler();  // the next showing starts from an empty bar
    EXPECT_FALSE(Manager(box).IsFinish());
    EXPECT_EQ(Bar(box), 0.0f);
}

}  // namespace
