#pragma once
// The player's carried tower: the arrived items sway above the hands.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/StackView.h"

namespace Engine {
class SceneNode;
}

/// Each physics step puts item 0 of the view's arrived items `_offset` above `_viewPoint` and each
/// higher item part of the way to `_offset` above the one below it; the part shrinks with the
/// height, less so the taller the tower (its follow factor `_lerpSpeed` rises with the count), so a
/// tall tower stays stiff. Every item takes `_viewPoint`'s rotation. The step runs after the
/// navigation agents walked (see CarriedTowerSystem), so the tower's base stays on moving hands.
class PhysStackHolder : public Engine::Component {
public:
    static constexpr const char* TypeName = "PhysStackHolder";

    static constexpr float LerpSpeedHigh = 0.87f;
    static constexpr float LerpSpeedPreMedium = 0.88f;
    static constexpr float LerpSpeedMedium = 0.89f;
    static constexpr float LerpSpeedPreLow = 0.91f;
    static constexpr float LerpSpeedLow = 0.93f;
    static constexpr float LerpSpeedPreSolid = 0.95f;
    static constexpr float LerpSpeedSolid = 0.98f;

    void Reflect(Engine::Reflector& r) override {
        r.Field("_stackView", _stackView);
        r.Field("_viewPoint", _viewPoint);
        r.Field("_offset", _offset, Engine::Range::Coordinate(1000));
    }
    void OnEnable() override;
    void OnDisable() override;
    /// One physics step of the tower; CarriedTowerSystem calls it.
    void Step();

    /// The follow factor for a tower of `count` items; `current` from 24 items on.
    static float LerpSpeedFor(int count, float current);
    float LerpSpeed() const { return _lerpSpeed; }

private:
    Engine::Ref<Brenvik::IdleGame::StackView> _stackView;
    Engine::Ref<Engine::SceneNode> _viewPoint;
    float _offset = 0.0f;
    float _lerpSpeed = LerpSpeedHigh;
};
