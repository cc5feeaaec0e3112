#pragma once
// A sliding room door: its panel slides open while a carrier stands in its doorway.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavObstacle.h"
#include "IdleGame/Trigger.h"

/// On the trigger's `Enter` the panel (the object of `_door`) slides to `_targetPosition`, on `Exit`
/// back to `_defaultPosition`, each over `_duration` (a new slide does not stop one still running).
class Door : public Engine::Component {
public:
    static constexpr const char* TypeName = "Door";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::NavObstacle* DoorObstacle() const { return _door.Get(); }
    Brenvik::IdleGame::Trigger* GetTrigger() const { return _trigger.Get(); }

private:
    void Slide(glm::vec3 to);

    Engine::Ref<Engine::NavObstacle> _door;
    Engine::Ref<Brenvik::IdleGame::Trigger> _trigger;
    glm::vec3 _targetPosition{2.2f, 0.0f, 0.0f};
    glm::vec3 _defaultPosition{0.2f, 0.0f, 0.0f};
    float _duration = 0.5f;
    Engine::Subscription _entered, _exited;
};
