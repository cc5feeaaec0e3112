#pragma once
// One registration with the publisher SDK's native message receiver: an event identifier and the
// callback that runs when the SDK reports it.
#include <functional>
#include <string>

namespace Engine {
class World;
}

struct AutoEvent {
    /// A new GUID in its standard text form, lower-case, 8-4-4-4-12 digits.
    static std::string NewEventId();

    std::string EventId = NewEventId();
    std::function<void()> Action;

    /// Asks the SDK for a rewarded video for this event: the argument list holds `EventId`.
    void PostEvent(Engine::World& world) const;

    friend bool operator==(const AutoEvent& a, const AutoEvent& b) { return a.EventId == b.EventId; }
};

template <>
struct std::hash<AutoEvent> {
    std::size_t operator()(const AutoEvent& e) const noexcept { return std::hash<std::string>{}(e.EventId); }
};
