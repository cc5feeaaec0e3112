/*
 * Sells a stack off in a task: `OnFilled` starts it, and each pass waits, then has `Sale` send one
 * item flying and report it.
 */
#include "Game/Prisoners/AutoStore.h"

void AutoStore::Reflect(Engine::Reflector& r) {
    r.Field("_stack", _stack);
    r.Field("_point", _point);
    r.Field("_delay", _delay, Engine::Range{0.01, 3600});
}

void AutoStore::OnFilled() {
    if (!_isBusy) StartTask(DelayedSale());
}

void AutoStore::OnEmpty() {
    _isBusy = false;
    Finished.Invoke();
}

Engine::Task AutoStore::DelayedSale() {
    // Ends before `Started` is raised, so an empty stack makes no busy spell.
    if (StackEmpty()) co_return;
    _isBusy = true;
    Started.Invoke();
    while (!StackEmpty()) {
        co_await Engine::Wait::Seconds(_delay);
        // The stack may have been emptied by someone else during the wait.
        if (!StackEmpty()) Sale();
    }
    _isBusy = false;
}

void AutoStore::Sale() {
    // With 3 items, index 2 goes first.
    FlyAway(*_stack->RemoveAt(_stack->Count() - 1), _point.Get(), Duration);
    OnSold(DefaultCost);
}
