/*
 * Looks up and edits strings in one sorted map; an edit raises the revision only if it altered the
 * map.
 */
#include "Engine/Storage/MemoryPreferenceStore.h"

namespace Engine {

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? fallback : found->second;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    // try_emplace leaves an existing entry untouched, so one lookup serves both cases: a new key
    // goes straight to the count, a known one is compared first.
    auto [entry, inserted] = _entries.try_emplace(key, value);
    if (!inserted) {
        if (entry->second == value) return;
        entry->second = value;
    }
    ++_revision;
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return _entries.contains(key);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    if (_entries.erase(key) > 0) ++_revision;
}

void MemoryPreferenceStore::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    ++_revision;
}

}  // namespace Engine
