/*
 * Follows the way from the loading scene to the main scene and checks that analytics starts and
 * that the ads are requested. The fixture registers a small main scene built in code, then wires a
 * button to the loader through a message binding that names the operation. A test starts the
 * world, clicks the button or presses Enter, and steps frames before it looks at which scene is
 * active.
 */
#include "Ads/AnalyticsInitializier.h"

#include "Ads/AdsFixture.h"
#include "Ads/ButtonMessage.h"
#include "Ads/Timer_ShowBox.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "Platform/Analytics.h"

namespace {

struct AnalyticsInitializierTest : TestSupport::AdsFixture {
    bool mainScenePlayedFromLoading = false;
    Engine::Button* start = nullptr;

    AnalyticsInitializierTest() {
        world.GetWorld().RegisterScene(AnalyticsInitializier::MainScene, [this](Engine::Scene& scene) {
            scene.CreateObject("Prison");
            // The flag is read while the scene is being built, because the Timer_ShowBox added
            // next clears it; read after the frame, it would already be false.
            mainScenePlayedFromLoading = AnalyticsInitializier::PlayGame_Scene(world.GetWorld());
            scene.CreateObject("Timer").AddComponent<Timer_ShowBox>();
        });
        auto& loader = world.Make<AnalyticsInitializier>("Loader");
        auto& button = world.CreateObject("StartButton");
        start = button.AddComponent<Engine::Button>();
        auto* binding = button.AddComponent<ButtonMessage>();
        TestSupport::SetSetting(*binding, "_target", &loader.Object());
        TestSupport::SetSetting(*binding, "_method", std::string("b_SceneLoad_Main"));
        TestSupport::SetSetting(loader, "_startButton", start);
    }
    // Only the registered builder makes a "Prison" object, so finding it at the root proves that
    // the main scene was loaded.
    bool InMainScene() { return world.GetScene().Find("/Prison") != nullptr; }
};

TEST_F(AnalyticsInitializierTest, TheLoadingSceneStartsAnalyticsAndItsButtonOpensThePrisonWithAnAdAndTheBox) {
    auto& analytics = world.GetWorld().Service<Platform::Analytics>();
    world.Start();
    EXPECT_TRUE(analytics.Initialised());
    world.StepFrames(3);
    EXPECT_FALSE(InMainScene());

    ASSERT_TRUE(start->Click());
    world.StepFrames(1);
    EXPECT_TRUE(InMainScene());
    // The loader belonged to the old scene, so its absence shows that the load replaced that scene
    // and did not add to it.
    EXPECT_EQ(world.GetScene().Find("/Loader"), nullptr);
    EXPECT_TRUE(mainScenePlayedFromLoading);
    EXPECT_FALSE(AnalyticsInitializier::PlayGame_Scene(world.GetWorld())) << "cleared by Timer_ShowBox";
    EXPECT_EQ(Requests("show second interstitial"), 1);
    EXPECT_EQ(Requests("show treasure box"), 1);
}

TEST_F(AnalyticsInitializierTest, EnterPressesTheStartButton) {
    world.Start();
    auto& input = world.GetWorld().Service<Engine::Input>();
    input.PressKey(Engine::Key::Enter);
    world.StepFrames(2);
    EXPECT_TRUE(InMainScene());
}

TEST_F(AnalyticsInitializierTest, AButtonBoundToAnOperationNobodyTakesSaysSoAndDoesNothingElse) {
    auto& button = world.CreateObject("Stray");
    auto* stray = button.AddComponent<Engine::Button>();
    auto* binding = button.AddComponent<ButtonMessage>();
    TestSupport::SetSetting(*binding, "_method",
                            std::string("b_SceneLoad_Main"));  // its own object: no loader
    world.Start();
    // The fixture's loader is in this world too and would take the operation. Staying out of the
    // main scene shows that the message went no further than the button's own object.
    stray->Click();
    world.StepFrames(1);
    EXPECT_FALSE(InMainScene());
    EXPECT_EQ(LogLines("nothing on /Stray takes 'b_SceneLoad_Main'"), 1);
}

}  // namespace
