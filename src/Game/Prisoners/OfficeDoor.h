#pragma once
// A swinging room door: it swings away from whoever steps up to it first, on either side, and
// closes only when both sides are empty.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/Trigger.h"

/// Reacts only while enabled; the room's buy zone enables it when the room is bought.
class OfficeDoor : public Engine::Component {
public:
    static constexpr const char* TypeName = "OfficeDoor";
    /// Time of one swing.
    static constexpr float SwingDuration = 0.2f;

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsOpen() const { return _isOpen; }

private:
    void OnEnterIn();
    void OnEnterOut();
    void OnExitIn();
    void OnExitOut();
    void Open(float rotation);
    void Close();

    float _inYMaxRotation = -270.0f;
    float _outYMaxRotation = -90.0f;
    Engine::Ref<Brenvik::IdleGame::Trigger> _triggerIn;
    Engine::Ref<Brenvik::IdleGame::Trigger> _triggerOut;
    glm::vec3 _defaultRotation{0.0f};
    bool _isOpen = false;
    bool _inTriggerAbandoned = true;
    bool _outTriggerAbandoned = true;
    Engine::Subscription _enterIn, _exitIn, _enterOut, _exitOut;
};
