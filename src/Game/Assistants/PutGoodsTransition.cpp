/*
 * Turns the state's CapacityEmpty event into a transition request, subscribing when watching
 * begins and dropping the subscription on disable.
 */
#include "Game/Assistants/PutGoodsTransition.h"

#include "Game/Assistants/PutGoodsState.h"

void PutGoodsTransition::Reflect(Engine::Reflector& r) {
    AssistantTransition::Reflect(r);
    r.Field("_state", _state);
}

void PutGoodsTransition::OnWatching() {
    if (auto* state = _state.Get())
        _subscription = state->CapacityEmpty.Subscribe([this] { SetNeedTransit(true); });
}

void PutGoodsTransition::OnDisable() {
    _subscription.Reset();
}
