/*
 * Plays a tug of war on a slider: taps push it up while a task drains it each frame, and Update
 * watches for the winning level. Enabling resets the flag and bar before the drain starts, and
 * disabling stops it.
 */
#include "Ads/TreasureBoxManager.h"

#include "Ads/AdUtils.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Slider.h"

void TreasureBoxManager::IncreaseSliderValue(Engine::Slider& slider, float amount) {
    slider.SetValue(slider.Value() + amount);
}

float TreasureBoxManager::GetCurrentSliderValue(const Engine::Slider& slider) {
    return slider.Value();
}

void TreasureBoxManager::OnEnable() {
    _isFinish = false;
    if (auto* slider = BoxSlider.Get()) {
        slider->SetMax(MaxValue);
        slider->SetValue(0.0f);
    }
    _drain = StartTask(Drain());
}

void TreasureBoxManager::OnDisable() {
    _drain.Stop();
}

Engine::Task TreasureBoxManager::Drain() {
    while (!_isFinish) {
        // Scaled by frame time, so the defaults lose 1 in half a second, exactly one tap's gain.
        if (auto* slider = BoxSlider.Get())
            slider->SetValue(slider->Value() - GetTime().FrameDeltaTime() * LostSpeed);
        co_await Engine::Wait::NextFrame();
    }
}

void TreasureBoxManager::Update() {
    auto* slider = BoxSlider.Get();
    if (!slider || _isFinish) return;
    // With a maximum of 10, a value of 4 leaves 6, above 5, and waits; 5 leaves 5 and opens.
    if (MaxValue - GetCurrentSliderValue(*slider) > slider->Max() / 2.0f) return;
    _isFinish = true;
    AdUtils::EmptyReward(GetWorld(), {});
    Object().SetActive(false);
}

void TreasureBoxManager::OnClickOpenBox() {
    if (auto* slider = BoxSlider.Get()) IncreaseSliderValue(*slider, Increment);
}

bool TreasureBoxManager::ReceiveMessage(std::string_view operation, std::span<const std::string>) {
    if (operation != "OnClickOpenBox") return false;
    OnClickOpenBox();
    return true;
}
