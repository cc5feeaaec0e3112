/*
 * Drives the ad panel through a stepped world and reads back the texts it shows. The fixture
 * selects panel mode with a 3 second ad and collects the ids sent to the "video" event before the
 * world starts. The tests request ads, step a frame so the panel can show them, and then let time
 * pass or press the close button.
 */
#include "Platform/AdPanel.h"

#include "Ads/AdsFixture.h"
#include "Engine/Core/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextField.h"

namespace {

struct AdPanelTest : TestSupport::AdsFixture {
    std::vector<std::string> reported;
    AdPanelTest() {
        sdk.Configure(Platform::AdMode::Panel, 3.0f);
        sdk.Receiver().AddEvent("video", [this](const std::string& id) { reported.push_back(id); });
        world.Start();
    }
    Platform::AdPanel& Panel() { return *world.GetScene().FindComponent<Platform::AdPanel>(); }
    std::string Text(const char* path) {
        return world.GetScene()
            .Find(std::string("/PublisherSdk/Screen/") + path)
            ->GetComponent<Engine::TextField>()
            ->Text();
    }
};

TEST_F(AdPanelTest, ARewardedVideoShowsItsCountdownAndIsReportedAtItsEnd) {
    sdk.ShowRewardedVideo({"video"});
    world.StepFrames(1);
    ASSERT_TRUE(Panel().Showing());
    EXPECT_TRUE(world.GetScene().Find("/PublisherSdk/Screen")->ActiveSelf());
    EXPECT_EQ(Text("Title"), "Rewarded video");
    EXPECT_EQ(Text("Countdown"), "3");
    EXPECT_EQ(Text("Close/Label"), "Close (no reward)");
    // Two seconds are short of the 3 second ad, so nothing may be reported yet; the next 1.1 pass
    // its end.
    world.StepSeconds(2);
    EXPECT_TRUE(reported.empty());
    world.StepSeconds(1.1);
    EXPECT_EQ(reported, std::vector<std::string>{"video"});
    EXPECT_FALSE(world.GetScene().Find("/PublisherSdk/Screen")->ActiveSelf());
}

TEST_F(AdPanelTest, AdsPlayOneAfterAnotherAndAClosedVideoReportsNothing) {
    sdk.ShowInterstitialAd({});
    sdk.ShowRewardedVideo({"video"});
    world.StepFrames(1);
    EXPECT_EQ(Text("Title"), "Interstitial ad");
    ASSERT_TRUE(Panel().CloseButton()->Click());
    world.StepFrames(1);
    EXPECT_EQ(Text("Title"), "Rewarded video");
    ASSERT_TRUE(Panel().CloseButton()->Click());
    // Five seconds outlast the 3 second video, so a countdown left running after the close would
    // have reported by now.
    world.StepSeconds(5);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(LogLines("rewarded video closed before the end"), 1);
}

}  // namespace
