/*
 * Raises the transit flag when the state it refers to reports a full stack; the subscription lasts
 * until the transition is disabled.
 */
#include "Game/Assistants/AcceptGoodsTransition.h"

#include "Game/Assistants/AcceptGoodsState.h"

void AcceptGoodsTransition::Reflect(Engine::Reflector& r) {
    AssistantTransition::Reflect(r);
    r.Field("_state", _state);
}

void AcceptGoodsTransition::OnWatching() {
    if (auto* state = _state.Get())
        _subscription = state->CapacityFulled.Subscribe([this] { SetNeedTransit(true); });
}

void AcceptGoodsTransition::OnDisable() {
    _subscription.Reset();
}
