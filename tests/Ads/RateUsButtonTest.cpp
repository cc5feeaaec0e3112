/*
 * Checks that the rate button passes its store address to the URL opener, and that the opener
 * turns away an address that is not a web page. A launcher that records its argument list takes
 * the place of the real one, so no browser starts.
 */
#include "Ads/RateUsButton.h"

#include "Ads/AdsFixture.h"
#include "Platform/UrlOpener.h"

namespace {

struct RateUsButtonTest : TestSupport::AdsFixture {
    std::vector<std::vector<std::string>> launched;
    RateUsButtonTest() {
        world.GetWorld().Service<Platform::UrlOpener>().SetLauncher(
            [this](const std::vector<std::string>& argv) {
                launched.push_back(argv);
                return true;
            });
    }
};

TEST_F(RateUsButtonTest, TheStorePageOpensThroughTheUrlOpenerAsOneArgument) {
    auto& button = world.Make<RateUsButton>("RateUs");
    // The address is full of characters that mean something to a shell. They must arrive unchanged
    // and in a single argument.
    const std::string page = "https://store.example.com/app?id=gaolkeeper&x=$(reboot);echo`id`|sh";
    TestSupport::SetSetting(button, "_storeUrl", page);
    world.Start();
    EXPECT_TRUE(button.RateUs());
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", page}}));
}

TEST_F(RateUsButtonTest, AnAddressThatIsNotAWebPageIsRefusedWithALogLine) {
    auto& button = world.Make<RateUsButton>("RateUs");
    TestSupport::SetSetting(button, "_storeUrl", std::string("file:///etc/passwd"));
    world.Start();
    EXPECT_FALSE(button.RateUs());
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(LogLines("url opener: refused"), 1);
}

}  // namespace
