#pragma once
// The base of the queues that serve their head for a while before handing it on (the shower, the
// clothing counter at the exit), with the two moments others react to.
#include "Engine/Core/Event.h"
#include "Game/Prisoners/QueueHandler.h"

class ServiceQueue : public QueueHandler {
public:
    /// A prisoner entered the station (the shower's cubicle).
    Engine::Event<> PrisonerIsIn;
    /// A service ended.
    Engine::Event<> PrisonerWashEnded;
};
