#pragma once
// A component's link to the map-wide tutorial's end, for those that react to it once (the map
// levels): the scene setting `_globalTutorial` and the subscription.
#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Reflect.h"

class GlobalTutorial;

/// `Listen` in `OnEnable`, `Stop` in `OnDisable`. The handler runs once in the life of the link: at
/// once when the tutorial is already done, else when it ends, never again after a re-enable.
class CompletionLink {
public:
    void Reflect(Engine::Reflector& r);
    void Listen(std::function<void()> handler);
    void Stop() { _completed.Reset(); }
    bool HasReacted() const { return _reacted; }

private:
    Engine::Ref<GlobalTutorial> _globalTutorial;
    Engine::Subscription _completed;
    bool _reacted = false;
};
