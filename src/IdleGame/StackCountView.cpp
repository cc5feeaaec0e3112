/*
 * Writes a stack's count and capacity as text, refreshed on the stack's Added and Removed, and
 * fades the label in when a stack enters the trigger and out when one leaves. The subscriptions to
 * the counted stack are made once and outlive disabling, while those to the trigger are renewed by
 * OnEnable and dropped by OnDisable.
 */
#include "IdleGame/StackCountView.h"

#include <fmt/format.h>

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiGroup.h"

namespace Brenvik::IdleGame {

void StackCountView::Reflect(Engine::Reflector& r) {
    r.Field("_stackPresenter", _stackPresenter);
    r.Field("_trigger", _trigger);
    r.Field("_canvasGroup", _canvasGroup);
    r.Field("_text", _text);
}

void StackCountView::OnEnable() {
    auto* presenter = _stackPresenter.Get();
    if (!_listening && presenter != nullptr) {
        // For the life of the label, so the count stays current while it is hidden.
        _listening = true;
        _added = presenter->Added.Subscribe([this](Model::StackableObject*) { UpdateText(); });
        _removed = presenter->Removed.Subscribe([this](Model::StackableObject*) { UpdateText(); });
    }
    if (auto* trigger = _trigger.Get()) {
        _entered = trigger->Enter.Subscribe([this](StackPresenter*) { FadeTo(1.0f); });
        _exited = trigger->Exit.Subscribe([this](StackPresenter*) { FadeTo(0.0f); });
    }
}

void StackCountView::OnDisable() {
    _entered.Reset();
    _exited.Reset();
}

void StackCountView::Start() {
    // Starts hidden; after this, only a trigger entry raises the opacity.
    if (auto* group = _canvasGroup.Get()) group->SetOpacity(0.0f);
    UpdateText();
}

void StackCountView::UpdateText() {
    auto* presenter = _stackPresenter.Get();
    auto* text = _text.Get();
    if (presenter == nullptr || text == nullptr) return;
    // Three items in a stack of ten show as "3/10". Nothing here listens for a change of capacity,
    // so a new one appears with the next item added or removed.
    text->SetText(fmt::format("{0}/{1}", presenter->Count(), presenter->Capacity()));
}

void StackCountView::FadeTo(float opacity) {
    auto* group = _canvasGroup.Get();
    if (group == nullptr) return;
    // A fade still running would fight the new one for the opacity.
    Engine::Tweens::KillAll(*group);
    Engine::Tweens::Fade(*group, opacity, FadeDuration);
}

}  // namespace Brenvik::IdleGame
