#pragma once
// The loading scene's starter: when created it starts the analytics SDK; its start button (or
// Enter) loads the main scene "MainScene_ITER_2" and asks for the interstitial and the treasure box.
#include <span>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Ui/Button.h"
#include "Platform/MessageTarget.h"

class AnalyticsInitializier : public Engine::Component, public Platform::MessageTarget {
public:
    static constexpr const char* TypeName = "AnalyticsInitializier";
    static constexpr const char* MainScene = "MainScene_ITER_2";

    /// Whether the main scene was started from the loading scene (cleared by Timer_ShowBox).
    static bool PlayGame_Scene(Engine::World& world);
    static void SetPlayGame_Scene(Engine::World& world, bool value);

    /// The start button.
    void b_SceneLoad_Main();

    bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) override;
    void Reflect(Engine::Reflector& r) override { r.Field("_startButton", _startButton); }
    void Awake() override;
    void Update() override;

private:
    /// The button Enter presses; the button itself is bound to `b_SceneLoad_Main` in the scene.
    Engine::Ref<Engine::Button> _startButton;
};
