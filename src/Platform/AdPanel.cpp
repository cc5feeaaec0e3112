/*
 * Plays the ads queued in PublisherSdk and hands each back through Finish, with a flag telling
 * whether it ran to its end. Awake builds the widgets once and leaves them hidden. Each Update
 * then either counts down the ad on screen or takes new ones from the queue: an ad without a
 * duration is finished inside the loop, while one with a duration goes through Show and later End.
 * A filled _showing means the panel is busy, and nothing is taken from the queue until it is
 * cleared.
 */
#include "Platform/AdPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiRect.h"

namespace Platform {
namespace {

// Above every canvas of the game, as the SDK's view covers the game's.
constexpr int PanelSortOrder = 10000;

Engine::SceneObject& Element(Engine::SceneObject& parent, const char* name, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size) {
    auto& object = parent.OwnerScene().CreateObject(name, &parent.Node());
    auto* rect = object.AddComponent<Engine::UiRect>();
    rect->SetAnchor(anchor);
    rect->SetPosition(position);
    rect->SetSize(size);
    return object;
}

Engine::TextField* Text(Engine::SceneObject& object, float size, glm::vec4 colour) {
    auto* text = object.AddComponent<Engine::TextField>();
    text->SetFontSize(size);
    text->SetColour(colour);
    return text;
}

std::string_view Title(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial ad";
        case AdKind::Interstitial2:
            return "Interstitial ad (second kind)";
        case AdKind::Box:
            return "Treasure box";
        default:
            return "Rewarded video";
    }
}

}  // namespace

void AdPanel::Awake() {
    // Build has to come first: it creates the button subscribed to here.
    Build();
    _closed = _close->Clicked.Subscribe([this] { End(false); });
}

void AdPanel::Build() {
    auto* canvas = Object().AddComponent<Engine::Canvas>();
    canvas->SetSortOrder(PanelSortOrder);
    const glm::vec2 screen = canvas->ReferenceResolution();
    auto& panel = Element(Object(), "Screen", {0.5f, 0.5f}, {0, 0}, screen);
    panel.AddComponent<Engine::Image>()->SetColour({0.05f, 0.06f, 0.1f, 0.92f});
    _screen = &panel;

    const glm::vec4 white{1, 1, 1, 1};
    _title = Text(Element(panel, "Title", {0.5f, 0.5f}, {0, 420}, {960, 120}), 72, white);
    Text(Element(panel, "Note", {0.5f, 0.5f}, {0, 300}, {960, 80}), 36, {0.7f, 0.75f, 0.8f, 1})
        ->SetText("stand-in for the publisher's ad SDK");
    _countdown =
        Text(Element(panel, "Countdown", {0.5f, 0.5f}, {0, 40}, {600, 200}), 140, {1, 0.85f, 0.3f, 1});

    auto& close = Element(panel, "Close", {0.5f, 0.5f}, {0, -420}, {560, 140});
    close.AddComponent<Engine::Image>()->SetColour({0.85f, 0.25f, 0.2f, 1});
    _close = close.AddComponent<Engine::Button>();
    _closeLabel = Text(Element(close, "Label", {0.5f, 0.5f}, {0, 0}, {540, 120}), 52, white);
    panel.SetActive(false);
}

void AdPanel::Update() {
    auto& sdk = GetWorld().Service<PublisherSdk>();
    if (_showing) {
        _remaining -= GetTime().FrameDeltaTime();
        if (_remaining <= 0.0f)
            End(true);
        else
            ShowCountdown();
        return;
    }
    // The bound matters when finishing an ad queues another: after 16 the rest wait for the next
    // frame instead of holding this one.
    for (int i = 0; i < MaxAtOnce; ++i) {
        auto next = sdk.TakeNext();
        if (!next) return;
        // Zero stands for "no panel", so panel mode configured with zero seconds takes the same
        // path as instant mode. The mode is read for each ad as it is taken, not when it was
        // queued.
        const float seconds = sdk.Mode() == AdMode::Panel ? sdk.PanelSeconds() : 0.0f;
        if (seconds > 0.0f) {
            Show(std::move(*next), seconds);
            return;
        }
        sdk.Finish(*next, true);
    }
}

void AdPanel::Show(AdShowing showing, float seconds) {
    _title->SetText(std::string(Title(showing.kind)));
    _closeLabel->SetText(showing.kind == AdKind::RewardedVideo ? "Close (no reward)" : "Close");
    _showing = std::move(showing);
    _remaining = seconds;
    ShowCountdown();
    _screen->SetActive(true);
}

void AdPanel::ShowCountdown() {
    // Rounds up, so 2.1 seconds left reads "3" and the last second reads "1"; Update ends the ad
    // before a zero could be shown.
    _countdown->SetText(fmt::format("{}", static_cast<int>(std::ceil(_remaining))));
}

void AdPanel::End(bool toTheEnd) {
    if (!_showing) return;
    // The panel is cleared and hidden before Finish, which may run game callbacks. A close click
    // made from one of them then stops at the check above, and the ad is not finished twice.
    AdShowing ended = std::move(*_showing);
    _showing.reset();
    _screen->SetActive(false);
    GetWorld().Service<PublisherSdk>().Finish(ended, toTheEnd);
}

}  // namespace Platform
