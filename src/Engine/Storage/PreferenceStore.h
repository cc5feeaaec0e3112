#pragma once
// The saved-progress store: a map from string keys to string values. The game writes one JSON
// document per record under its key.
#include <string>

namespace Engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    /// The value under `key`, or `fallback` when there is none.
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes pending changes to durable storage now (a no-op for the in-memory store).
    virtual void Flush() = 0;
    /// Called by the frame loop once per frame, on the main thread. A store that writes behind
    /// (FilePreferenceStore) writes its pending changes here when they are due; the default does nothing.
    virtual void Tick() {}
};

}  // namespace Engine
