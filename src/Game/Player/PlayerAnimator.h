#pragma once
// Drives the player's run animation from the joystick.
#include "Engine/Core/Component.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Core/Ref.h"
#include "Engine/Visual/AnimationController.h"

/// Each frame sets "Speed" to how far the joystick is pushed (in radii, may exceed 1) while a
/// finger is on it, else to 0: the joystick keeps its last `Magnitude` after release.
class PlayerAnimator : public Engine::Component {
public:
    static constexpr const char* TypeName = "PlayerAnimator";
    static constexpr const char* Speed = "Speed";

    void Reflect(Engine::Reflector& r) override {
        r.Field("_joystick", _joystick);
        r.Field("_animator", _animator);
    }
    void Update() override;

private:
    Engine::Ref<Engine::Joystick> _joystick;
    Engine::Ref<Engine::AnimationController> _animator;
};
