#pragma once
// An example mover that drives a rigid body from a direction source.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/RigidBody.h"
#include "IdleGame/Examples/PlayerInput.h"

namespace Brenvik::IdleGame::Examples {

/// Each frame sets the body's velocity along its facing, scaled by the input's length, `_speed` and
/// the frame time; while there is input, faces along it turned a further 45 degrees about the
/// vertical (the map is seen from a corner). The body's vertical velocity is kept as it is, so it
/// still falls. `_body` is the rigid body of its own object unless set.
class BodyMovement : public Engine::Component {
public:
    static constexpr const char* TypeName = "BodyMovement";

    void Reflect(Engine::Reflector& r) override {
        r.Field("_speed", _speed, Engine::Range::Size(1000));
        r.Field("_input", _input);
        r.Field("_body", _body);
    }
    void Awake() override;
    void Update() override;

private:
    float _speed = 0.2f;
    Engine::Ref<PlayerInput> _input;
    Engine::Ref<Engine::RigidBody> _body;
};

}  // namespace Brenvik::IdleGame::Examples
