/*
 * Starts analytics in Awake and takes the game from the loading scene to the main one. The start
 * button arrives through ReceiveMessage, and Enter clicks that same button rather than calling the
 * load directly. The flag that the main scene was started this way sits in a world service, not in
 * this component.
 */
#include "Ads/AnalyticsInitializier.h"

#include "Ads/AdUtils.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "Platform/Analytics.h"

namespace {

struct LoadingState {
    bool playGameScene = false;
};

}  // namespace

bool AnalyticsInitializier::PlayGame_Scene(Engine::World& world) {
    return world.Service<LoadingState>().playGameScene;
}

void AnalyticsInitializier::SetPlayGame_Scene(Engine::World& world, bool value) {
    world.Service<LoadingState>().playGameScene = value;
}

void AnalyticsInitializier::Awake() {
    GetWorld().Service<Platform::Analytics>().Initialise();
}

void AnalyticsInitializier::Update() {
    if (auto* button = _startButton.Get();
        button && GetWorld().Service<Engine::Input>().WasKeyPressed(Engine::Key::Enter))
        button->Click();
}

void AnalyticsInitializier::b_SceneLoad_Main() {
    auto& world = GetWorld();
    // Set before the load so that the main scene's components can already read it. The calls after
    // the load use the local world reference and no member of this component, whose scene is being
    // left.
    SetPlayGame_Scene(world, true);
    world.Service<Platform::Analytics>().Event("load_scene", {{"scene", MainScene}});
    world.LoadScene(MainScene);
    AdUtils::ShowBlackAd(world);
    AdUtils::ShowBox(world);
}

bool AnalyticsInitializier::ReceiveMessage(std::string_view operation, std::span<const std::string>) {
    if (operation != "b_SceneLoad_Main") return false;
    b_SceneLoad_Main();
    return true;
}
