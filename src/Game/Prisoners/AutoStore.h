#pragma once
// A store that sells the items of its own stack by itself, one every `_delay` seconds.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Game/Prisoners/Store.h"
#include "IdleGame/StackPresenter.h"

/// Idle until `OnFilled()`; then busy (`Started`), selling the newest item every `_delay` seconds
/// with `Sold(1)` each, until the stack is empty; `OnEmpty()` ends a busy spell with `Finished`.
class AutoStore : public Store {
public:
    static constexpr const char* TypeName = "AutoStore";
    static constexpr int DefaultCost = 1;
    /// Flight time of a sold item to `_point`.
    static constexpr float Duration = 0.3f;

    Engine::Event<> Started;
    Engine::Event<> Finished;

    void Reflect(Engine::Reflector& r) override;

    /// The stack became full: start selling unless already busy.
    void OnFilled();
    /// The stack became empty.
    void OnEmpty();
    /// Sells the newest item of the stack (which must hold one).
    void Sale() override;
    bool IsBusy() const { return _isBusy; }

protected:
    Engine::Ref<Brenvik::IdleGame::StackPresenter> _stack;

private:
    Engine::Task DelayedSale();
    bool StackEmpty() const { return !_stack || _stack->Count() == 0; }

    Engine::Ref<Engine::SceneNode> _point;
    float _delay = 0.5f;
    bool _isBusy = false;
};
