#pragma once
// The count-of-capacity label of a stack, shown while a carrier stands at it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/TriggerOf.h"

namespace Engine {
class UiGroup;
class TextField;
}  // namespace Engine

namespace Brenvik::IdleGame {

/// Reads "{0}/{1}" (count, capacity), updated on every arrival and removal, also while hidden; a
/// capacity change alone shows at the next one. Fades in over `FadeDuration` when a carrier enters
/// `_trigger` and out when one leaves, even if another is still inside.
class StackCountView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StackCountView";
    static constexpr float FadeDuration = 1.0f;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void UpdateText();
    void FadeTo(float opacity);

    Engine::Ref<StackPresenter> _stackPresenter;
    Engine::Ref<TriggerOf<StackPresenter>> _trigger;
    Engine::Ref<Engine::UiGroup> _canvasGroup;
    Engine::Ref<Engine::TextField> _text;
    bool _listening = false;
    Engine::Subscription _added, _removed, _entered, _exited;
};

}  // namespace Brenvik::IdleGame
