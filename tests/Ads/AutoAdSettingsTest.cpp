/*
 * Checks the settings object that the native side addresses by name: how it establishes itself as
 * the single instance, and how it turns an incoming message into a refresh. Settings are written
 * before the world starts, and a subscription counts the refreshes. The SDK's request list and
 * initialisation count then show what each message caused.
 */
#include "Ads/AutoAdSettings.h"

#include "Ads/AdsFixture.h"
#include "Engine/Core/Scene.h"
#include "Platform/MessageTarget.h"

namespace {

struct AutoAdSettingsTest : TestSupport::AdsFixture {
    AutoAdSettings& settings = world.Make<AutoAdSettings>("Settings");
    int refreshes = 0;
    // Declared after `refreshes`, so it is destroyed first and the callback cannot outlive the
    // counter it increments.
    Engine::Subscription counting =
        AutoAdSettings::OnRefresh(world.GetWorld()).Subscribe([this] { ++refreshes; });
};

TEST_F(AutoAdSettingsTest, ItNamesItselfSurvivesLoadsAndHandsTheSdkItsPlatform) {
    TestSupport::SetEnumSetting(settings, "platform", static_cast<int>(Platform::SdkPlatform::Huawei));
    world.Start();
    world.StepFrames(1);
    EXPECT_EQ(settings.Object().Name(), "AutoAdSettings");
    EXPECT_TRUE(settings.Object().SurvivesSceneLoad());
    EXPECT_EQ(AutoAdSettings::Instance(world.GetWorld()), &settings);
    EXPECT_EQ(sdk.CurrentPlatform(), Platform::SdkPlatform::Huawei);
}

TEST_F(AutoAdSettingsTest, ALaterSettingsObjectRemovesItselfAndTheFirstKeepsItsSettings) {
    TestSupport::SetEnumSetting(settings, "orientation", 0);
    world.Start();
    auto& later = world.Make<AutoAdSettings>("Later");
    TestSupport::SetEnumSetting(later, "orientation", 1);
    // The object is kept by reference because the frame below removes the component, after which
    // `later` must not be used; the object itself is still there to be asked.
    auto& laterObject = later.Object();
    world.StepFrames(1);
    EXPECT_EQ(AutoAdSettings::Instance(world.GetWorld()), &settings);
    EXPECT_EQ(settings.Orientation(), 0);
    EXPECT_EQ(laterObject.GetComponent<AutoAdSettings>(), nullptr);
    EXPECT_EQ(world.GetScene().FindByName("AutoAdSettings"), &settings.Object());
}

TEST_F(AutoAdSettingsTest, ANativeMessageOfTenAwkwardLinesRunsOneRefreshAndNothingElse) {
    world.Start();
    world.StepFrames(1);
    // Start-up makes requests of its own, so the count is taken here and only what follows it is
    // compared.
    const auto requestsBefore = sdk.Requests().size();
    log.Clear();

    std::string msg;
    msg += "\n";                             // blank
    msg += "refresh\r\n";                    // a command nobody defines
    msg += "\r\r";                           // blanks of the other kind
    msg += std::string(100000, 'x') + "\n";  // over-long
    msg += "\xff\xfe\xc3(:\x80\n";           // not UTF-8
    msg += "key:value:more\n";
    msg += ":\n";
    // The explicit length of 8 (3 + 1 + 4) keeps the nul byte and what follows it; without it the
    // string would end after "nul".
    msg += std::string("nul\0byte", 8) + "\n";
    msg += "   \n";
    msg += "last";  // no line end
    // Delivery goes by object name, which works because the object made as "Settings" renamed
    // itself at start.
    ASSERT_TRUE(Platform::SendMessageTo(world.GetScene(), "AutoAdSettings", "Receiver", {{msg}}));

    EXPECT_EQ(refreshes, 1);
    // This is the total since the world began. The message accounts for the one initialisation, as
    // the list below shows, so start-up added none.
    EXPECT_EQ(sdk.InitCount(), 1);
    std::vector<std::string> asked(sdk.Requests().begin() + static_cast<std::ptrdiff_t>(requestsBefore),
                                   sdk.Requests().end());
    EXPECT_EQ(asked, (std::vector<std::string>{"set the platform to 0", "initialise"}));
    EXPECT_EQ(LogLines("error"), 0);
    EXPECT_FALSE(world.Prefs().HasKey("SoftCurrency"));
}

TEST_F(AutoAdSettingsTest, AnEmptyMessageStillRefreshes) {
    world.Start();
    settings.Receiver("");
    // Three line ends still make one refresh: the count goes up per message, not per line.
    settings.Receiver("\r\n\n");
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(sdk.InitCount(), 2);
}

}  // namespace
