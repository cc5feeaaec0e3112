/*
 * Runs two repeating timers that ask the ad layer for a box offer and an interstitial, and keeps
 * one child panel chosen by screen orientation. The timers never open the panel themselves: that
 * waits for the ShowBoxHanler message. Awake picks the panel before Start runs, and each settings
 * refresh picks again.
 */
#include "Ads/TreasureBox.h"

#include <algorithm>

#include "Ads/AdUtils.h"
#include "Ads/AutoAdSettings.h"
#include "Ads/WorldInstance.h"
#include "Engine/Core/SceneNode.h"

TreasureBox* TreasureBox::Instance(Engine::World& world) {
    return WorldInstance<TreasureBox>::Get(world);
}

void TreasureBox::Awake() {
    // A later box leaves the registered one in place.
    if (!Instance(GetWorld())) {
        WorldInstance<TreasureBox>::Set(GetWorld(), this);
        Object().DontDestroyOnLoad();
    }
    _refresh = AutoAdSettings::OnRefresh(GetWorld()).Subscribe([this] { SetOrientation(); });
    SetOrientation();
}

void TreasureBox::OnDestroy() {
    _refresh.Reset();
}

void TreasureBox::SetOrientation() {
    // Hiding every child first means a refresh also closes a panel that is already open.
    for (auto* child : Node().Children()) child->Object().SetActive(false);
    // Without a settings object (a scene that has none) the box lays out for a portrait screen,
    // the game's own orientation.
    const auto* settings = AutoAdSettings::Instance(GetWorld());
    const int orientation =
        settings ? settings->Orientation() : static_cast<int>(AutoAdSettings::Ori::Portrait);
    const auto& children = Node().Children();
    // Orientation 1 with two children picks the second; with one child it picks null, and opening
    // then does nothing.
    boxPanel = orientation >= 0 && static_cast<std::size_t>(orientation) < children.size()
                   ? children[orientation]
                   : nullptr;
}

void TreasureBox::Start() {
    if (auto* panel = boxPanel.Get()) panel->Object().SetActive(false);
    // With the defaults the box is first asked for at 180 s, then at 300 s; a negative first time
    // counts as 0.
    if (boxEnabled)
        _boxTimer = InvokeRepeating(static_cast<float>(std::max(0, boxFirstTime)),
                                    static_cast<float>(std::max(MinRepeatSeconds, boxRepeatTime)),
                                    [this] { RepeatBox(); });
    if (adEnabled)
        _adTimer = InvokeRepeating(static_cast<float>(std::max(0, adFirstTime)),
                                   static_cast<float>(std::max(MinRepeatSeconds, adRepeatTime)),
                                   [this] { RepeatAd(); });
}

void TreasureBox::RepeatBox() {
    AdUtils::ShowBox(GetWorld());
}

void TreasureBox::RepeatAd() {
    AdUtils::ShowBlackAd(GetWorld());
}

void TreasureBox::ShowBoxHanler() {
    if (auto* panel = boxPanel.Get()) panel->Object().SetActive(true);
}

bool TreasureBox::ReceiveMessage(std::string_view operation, std::span<const std::string>) {
    if (operation != "ShowBoxHanler") return false;
    ShowBoxHanler();
    return true;
}
