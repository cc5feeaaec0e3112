/*
 * Feeds the joystick's push to the animator every frame; with either one missing, the parameter
 * keeps its last value.
 */
#include "Game/Player/PlayerAnimator.h"

#include "Engine/Input/Joystick.h"
#include "Engine/Visual/AnimationController.h"

void PlayerAnimator::Update() {
    auto* joystick = _joystick.Get();
    auto* animator = _animator.Get();
    if (joystick == nullptr || animator == nullptr) return;
    animator->SetFloat(Speed, joystick->Dragged() ? joystick->Magnitude() : 0.0f);
}
