#pragma once
// The overview's follow point: once the map-wide tutorial is done it glides to where the whole map
// is in view, so the overview camera shows it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

class GlobalTutorial;

/// Reacts to the completion once: waits `_delay`, then moves `_followMover` to where `_targetPosition`
/// stands at that moment, over `_duration`, linearly.
class AllView : public Engine::Component {
public:
    static constexpr const char* TypeName = "AllView";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    bool HasMoved() const { return _moved; }

private:
    Engine::Task Move();

    Engine::Ref<Engine::SceneNode> _followMover;
    Engine::Ref<Engine::SceneNode> _targetPosition;
    Engine::Ref<GlobalTutorial> _globalTutorial;
    float _duration = 1.0f;
    float _delay = 0.0f;

    bool _moved = false;
    Engine::Subscription _completed;
};
