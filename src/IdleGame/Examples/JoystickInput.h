#pragma once
// The on-screen joystick as a direction source.
#include "Engine/Input/Joystick.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/Examples/PlayerInput.h"

namespace Brenvik::IdleGame::Examples {

/// The joystick's `Direction`; zero without a joystick.
class JoystickInput : public PlayerInput {
public:
    static constexpr const char* TypeName = "JoystickInput";

    void Reflect(Engine::Reflector& r) override { r.Field("_joystick", _joystick); }
    glm::vec2 Direction() const override { return _joystick ? _joystick->Direction() : glm::vec2(0.0f); }

private:
    Engine::Ref<Engine::Joystick> _joystick;
};

}  // namespace Brenvik::IdleGame::Examples
