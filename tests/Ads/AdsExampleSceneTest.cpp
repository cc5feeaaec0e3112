// The example scene of the ad layer, loaded from its file and played through its buttons.
#include <filesystem>

#include "Ads/AdsFixture.h"
#include "Ads/SuitcasePanel.h"
#include "Ads/TreasureBox.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextField.h"
#include "GameComponents.h"
#include "Platform/UrlOpener.h"

namespace {

// Loads the scene with ads in instant mode, so a queued ad is over as soon as a frame lets the
// panel update.
struct AdsExampleSceneTest : TestSupport::AdsFixture {
    std::vector<std::string> opened;

    void SetUp() override {
        sdk.Configure(Platform::AdMode::Instant, 0);
        // Replaces the program start, so no browser opens during the test. The address is the last
        // argument, and returning true makes the opener treat it as handed over.
        world.GetWorld().Service<Platform::UrlOpener>().SetLauncher(
            [this](const std::vector<std::string>& argv) {
                opened.push_back(argv.back());
                return true;
            });
        const auto result = MakeGameSceneLoader().LoadFile(
            world.GetScene(), std::filesystem::path(GK_SCENES_DIR) / "examples/Ads.scene.json");
        ASSERT_TRUE(result.Ok()) << result.Message();
        world.Start();
        world.StepFrames(1);
    }
    // Clicks and then steps one frame, which gives an ad queued by the click the chance to play. A
    // failed assertion leaves only this helper, and the calling test carries on.
    void Click(const std::string& path) {
        auto* object = world.GetScene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->GetComponent<Engine::Button>()->Click()) << path;
        world.StepFrames(1);
    }
    // The path must exist in the scene, as the result of Find is used unchecked.
    bool Active(const std::string& path) { return world.GetScene().Find(path)->ActiveInHierarchy(); }
    std::string Balance() {
        return world.GetScene().Find("/Canvas/Balance")->GetComponent<Engine::TextField>()->Text();
    }
};

TEST_F(AdsExampleSceneTest, TheSuitcaseOfferPaysAThousandForAWatchedVideo) {
    Click("/Canvas/SuitcaseButton");
    EXPECT_TRUE(Active("/Canvas/SuitcasePanel/Panel"));
    // The request is counted from the SDK's history, so it is still found after the ad itself is
    // over.
    EXPECT_EQ(Requests("show interstitial"), 1);
    Click("/Canvas/SuitcasePanel/Panel/Watch");
    world.StepFrames(1);
    EXPECT_EQ(Balance(), "$1000");
    Click("/Canvas/SuitcasePanel/Panel/Close");
    EXPECT_FALSE(Active("/Canvas/SuitcasePanel/Panel"));
}

TEST_F(AdsExampleSceneTest, TheMoneyGiftAndRateUsButtonsDoTheirPart) {
    Click("/Canvas/GiftButton");
    EXPECT_TRUE(Active("/Canvas/JiaQian/Panel"));
    EXPECT_EQ(Requests("show second interstitial"), 1);
    Click("/Canvas/RateUs");
    // Compares the whole list, so a second opening would fail the test too.
    EXPECT_EQ(opened, std::vector<std::string>{
                          "https://play.google.com/store/apps/details?id=com.brenvik.gaolkeeper"});
}

TEST_F(AdsExampleSceneTest, TheTreasureBoxComesAtTwentySecondsAndItsTapsAskForAVideo) {
    world.StepSeconds(20);
    ASSERT_TRUE(Active("/TreasureBox/Portrait"));
    // The taps bypass the Click helper, so all five land without a frame between them. Together
    // they must close the box and ask for exactly one video.
    for (int tap = 0; tap < 5; ++tap)
        world.GetScene().Find("/TreasureBox/Portrait/Tap")->GetComponent<Engine::Button>()->Click();
    world.StepFrames(1);
    EXPECT_FALSE(Active("/TreasureBox/Portrait"));
    EXPECT_EQ(Requests("show rewarded video"), 1);
}

}  // namespace
