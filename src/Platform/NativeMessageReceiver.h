#pragma once
// Stand-in for the publisher SDK's native message receiver: the event identifiers the game
// registered, each with the callback the native side runs when it reports that identifier (a
// watched rewarded video is reported this way).
#include <functional>
#include <map>
#include <string>

namespace Platform {

class NativeMessageReceiver {
public:
    using Callback = std::function<void(const std::string& eventId)>;

    /// Registers `callback` under `eventId`; false (nothing registered) for an empty identifier or
    /// callback, or an identifier that is already registered.
    bool AddEvent(const std::string& eventId, Callback callback);
    /// False when `eventId` was not registered.
    bool RemoveEvent(const std::string& eventId);
    bool HasEvent(const std::string& eventId) const { return _events.contains(eventId); }

    /// The native side reports `eventId`: its callback runs, if one is registered. The callback may
    /// remove its own registration. Returns whether a callback ran.
    bool Report(const std::string& eventId);

private:
    std::map<std::string, Callback> _events;
};

}  // namespace Platform
