/*
 * Runs a handler once when the global tutorial completes; the flag that prevents a repeat is kept
 * apart from the subscription, which Stop drops.
 */
#include "Game/Guidance/CompletionLink.h"

#include "Game/Guidance/GlobalTutorial.h"

void CompletionLink::Reflect(Engine::Reflector& r) {
    r.Field("_globalTutorial", _globalTutorial);
}

void CompletionLink::Listen(std::function<void()> handler) {
    GlobalTutorial* tutorial = _globalTutorial.Get();
    if (_reacted || !tutorial) return;
    _completed = tutorial->WhenCompleted([this, handler = std::move(handler)] {
        _reacted = true;
        handler();
    });
}
