// The loading scene as the game starts it: its button opens the prison, and the ad layer the prison
// holds (settings, manager, timed ads, the suitcase) comes with it.
#include "Ads/AdsFixture.h"
#include "Ads/AutoAdSettings.h"
#include "Ads/SuitcasePanel.h"
#include "Ads/TreasureBox.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Ui/Button.h"
#include "GameComponents.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "Platform/Analytics.h"

namespace {

struct LoadingSceneTest : TestSupport::AdsFixture {
    // This is SetUp and not a constructor because ASSERT_EQ returns from the function on failure,
    // which a constructor does not allow. Ads are set to Instant before the scene loads, so that a
    // video is over within the few frames the tests step.
    void SetUp() override {
        sdk.Configure(Platform::AdMode::Instant, 0);
        Engine::UseSceneFiles(world.GetWorld(), GK_SCENES_DIR, MakeGameSceneLoader());
        world.GetWorld().LoadScene("Loading");
        // A scene that fails to load leaves its reason here. Stopping now gives that reason in
        // place of a null lookup later.
        ASSERT_EQ(world.GetWorld().LastLoadError(), "");
    }
};

TEST_F(LoadingSceneTest, TheStartButtonOpensThePrisonWithItsAdLayer) {
    world.StepFrames(2);
    EXPECT_TRUE(world.GetWorld().Service<Platform::Analytics>().Initialised());
    // Kept so that the same pointer can be compared after the scene change: the settings from the
    // loading scene must still be the instance once the prison is open.
    auto* settings = AutoAdSettings::Instance(world.GetWorld());
    ASSERT_NE(settings, nullptr);

    ASSERT_TRUE(world.GetScene().Find("/Canvas/StartButton")->GetComponent<Engine::Button>()->Click());
    // Two frames cover the whole chain: the load, the prison's start, the ad requests, and the
    // SDK's answer that opens the box.
    world.StepFrames(2);
    ASSERT_EQ(world.GetWorld().LastLoadError(), "");
    EXPECT_EQ(world.GetScene().Name(), "MainScene_ITER_2");
    EXPECT_NE(world.GetScene().Find("/Player"), nullptr);
    EXPECT_EQ(AutoAdSettings::Instance(world.GetWorld()), settings) << "the loading scene's settings stay";
    EXPECT_EQ(Requests("show second interstitial"), 1);
    EXPECT_EQ(Requests("show treasure box"), 1);
    // The request count above shows only that the box was asked for; the active panel shows that
    // the SDK's answer also reached the box in the new scene.
    auto* box = TreasureBox::Instance(world.GetWorld());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->BoxPanel()->Object().ActiveSelf()) << "the box the start button asked for is open";
}

TEST_F(LoadingSceneTest, ThePlayerWalkingToTheSuitcaseInThePrisonGetsTheOfferAndAWatchedVideoPays) {
    // This replaces the loading scene from SetUp directly, without its button, so the test begins
    // in the prison.
    world.GetWorld().LoadScene("MainScene_ITER_2");
    world.StepFrames(1);
    auto* player = world.GetScene().Find("/Player");
    auto* suitcase = world.GetScene().Find("/Prison/Level1/Stations/Suitcase");
    auto* panel = world.GetScene().FindComponent<SuitcasePanel>();
    ASSERT_TRUE(player && suitcase && panel);
    // Warp places the player at the suitcase without crossing the floor, and the 0.2 s after it
    // give the trigger time to notice the body.
    player->GetComponent<Engine::NavAgent>()->Warp(suitcase->Node().Position());
    world.StepSeconds(0.2);
    ASSERT_TRUE(panel->IsOpen());
    // The click goes to the button in the scene file, so the test also covers the file's wiring
    // from button to panel to the player's holder.
    world.GetScene().Find("/Hud/SuitcasePanel/Panel/Watch")->GetComponent<Engine::Button>()->Click();
    world.StepFrames(2);
    EXPECT_EQ(player->GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()->Value(), 1000);
}

}  // namespace
