#pragma once
// The treasure box panel's tap game: each tap adds `Increment` to the bar, which drains `LostSpeed`
// a second; once the bar is half full the box opens, asks for a rewarded video and closes. Each
// showing of the panel starts again from an empty bar.
#include <span>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Ui/Slider.h"
#include "Platform/MessageTarget.h"

class TreasureBoxManager : public Engine::Component, public Platform::MessageTarget {
public:
    static constexpr const char* TypeName = "TreasureBoxManager";

    static void IncreaseSliderValue(Engine::Slider& slider, float amount);
    static float GetCurrentSliderValue(const Engine::Slider& slider);

    /// A tap on the panel's button.
    void OnClickOpenBox();
    bool IsFinish() const { return _isFinish; }

    bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) override;

    void Reflect(Engine::Reflector& r) override {
        r.Field("BoxSlider", BoxSlider);
        r.Field("MaxValue", MaxValue, Engine::Range{0.01, 1e6});
        r.Field("LostSpeed", LostSpeed, Engine::Range::Size(1e6));
        r.Field("Increment", Increment, Engine::Range::Size(1e6));
    }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Task Drain();

    Engine::Ref<Engine::Slider> BoxSlider;
    float MaxValue = 10.0f;
    float LostSpeed = 2.0f;
    float Increment = 1.0f;
    bool _isFinish = false;
    Engine::TaskHandle _drain;
};
