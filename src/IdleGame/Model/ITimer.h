#pragma once
// The read-only face of a countdown: what timer views and listeners may see.
#include "Engine/Core/Event.h"

namespace Brenvik::IdleGame::Model {

/// A countdown that its owner advances. Owners hand it out as `ITimer&` so that views can listen and
/// read it but cannot start, stop or tick it.
class ITimer {
public:
    virtual ~ITimer() = default;

    /// A countdown began (also a restart of a running one).
    Engine::Event<> Started;
    /// The countdown was stopped from outside (raised even when it was idle).
    Engine::Event<> Stopped;
    /// The countdown reached zero.
    Engine::Event<> Completed;
    /// The time left changed by a tick. On the completing tick it is raised before the time left is
    /// clamped, so that one `Updated` may see a value slightly below 0.
    Engine::Event<> Updated;

    /// Seconds of the current or last countdown.
    virtual float TotalTime() const = 0;
    /// Seconds still to run; 0 when idle.
    virtual float TimeLeft() const = 0;

protected:
    ITimer() = default;
};

}  // namespace Brenvik::IdleGame::Model
