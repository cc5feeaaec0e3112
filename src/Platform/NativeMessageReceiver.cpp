#include "Platform/NativeMessageReceiver.h"

namespace Platform {

bool NativeMessageReceiver::AddEvent(const std::string& eventId, Callback callback) {
    if (eventId.empty() || !callback) return false;
    return _events.emplace(eventId, std::move(callback)).second;
}

bool NativeMessageReceiver::RemoveEvent(const std::string& eventId) {
    return _events.erase(eventId) > 0;
}

bool NativeMessageReceiver::Report(const std::string& eventId) {
    auto it = _events.find(eventId);
    if (it == _events.end()) return false;
    // A copy: the callback may unregister itself, which destroys the stored one.
    Callback callback = it->second;
    callback(eventId);
    return true;
}

}  // namespace Platform
