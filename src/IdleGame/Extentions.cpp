/*
 * Runs both fades through one helper that differs only in the target opacity and the interactable
 * flag.
 */
#include "IdleGame/Extentions.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiGroup.h"

namespace {

void FadeTo(Engine::UiGroup& group, bool interactable, float opacity, float duration) {
    // Set before the fade starts, not at its end.
    group.SetInteractable(interactable);
    Engine::Tweens::FinishAll(group);
    Engine::Tweens::Fade(group, opacity, duration);
}

}  // namespace

void Extentions::EnableFade(Engine::UiGroup& group, float duration) {
    FadeTo(group, true, 1.0f, duration);
}

void Extentions::DisableFade(Engine::UiGroup& group, float duration) {
    FadeTo(group, false, 0.0f, duration);
}
