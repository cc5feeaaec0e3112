#pragma once
// Plays the ads the publisher SDK stand-in queued: each one over at once, or shown on screen as a
// panel with its kind, a countdown and a close button. Lives on the SDK's own surviving object.
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Platform/PublisherSdk.h"

namespace Engine {
class Button;
class TextField;
}  // namespace Engine

namespace Platform {

class AdPanel : public Engine::Component {
public:
    static constexpr const char* TypeName = "AdPanel";
    /// Most ads one frame finishes at once (an ad's end may ask for another).
    static constexpr int MaxAtOnce = 16;

    void Awake() override;
    void Update() override;

    /// The ad on screen, if any.
    const std::optional<AdShowing>& Showing() const { return _showing; }
    float Remaining() const { return _remaining; }
    /// The close button: ends the ad on screen before its end.
    Engine::Button* CloseButton() const { return _close.Get(); }

private:
    void Build();
    void Show(AdShowing showing, float seconds);
    void End(bool toTheEnd);
    void ShowCountdown();

    std::optional<AdShowing> _showing;
    float _remaining = 0.0f;
    Engine::Ref<Engine::SceneObject> _screen;
    Engine::Ref<Engine::TextField> _title;
    Engine::Ref<Engine::TextField> _countdown;
    Engine::Ref<Engine::TextField> _closeLabel;
    Engine::Ref<Engine::Button> _close;
    Engine::Subscription _closed;
};

}  // namespace Platform
