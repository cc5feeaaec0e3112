#pragma once
// A preference store held in memory only: for tests and for games started without saved progress.
#include "Engine/Storage/PreferenceStore.h"

#include <cstdint>
#include <map>
#include <string>

namespace Engine {

/// Keeps the entries in a sorted map. `Revision()` counts the changes, so a store that persists the
/// entries elsewhere (FilePreferenceStore) can tell whether anything changed since it last wrote.
class MemoryPreferenceStore : public PreferenceStore {
public:
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    /// Setting a key to the value it already holds is not a change.
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override {}

    /// All entries, sorted by key.
    const std::map<std::string, std::string>& Entries() const { return _entries; }
    /// Grows by one with every call that changed an entry; never goes back.
    std::uint64_t Revision() const { return _revision; }

private:
    std::map<std::string, std::string> _entries;
    std::uint64_t _revision = 0;
};

}  // namespace Engine
