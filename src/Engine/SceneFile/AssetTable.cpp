/*
 * Owns the assets in a map of maps, by C++ type and then by name. Raw pointers handed out stay
 * valid while the table lives, since Add never replaces an entry.
 */
#include "Engine/SceneFile/AssetTable.h"

#include "Engine/SceneFile/AssetRegistry.h"

namespace Engine {

void* AssetTable::Add(const AssetKind& kind, const std::string& name) {
    auto& ofKind = _assets[kind.type];
    // Checked before create runs, so a duplicate makes nothing. Two kinds of one type share these
    // names.
    if (ofKind.contains(name)) return nullptr;
    auto made = kind.create(name);
    // Taken before the move below empties the shared pointer.
    void* raw = made.get();
    ofKind.emplace(name, std::move(made));
    return raw;
}

const void* AssetTable::Find(std::type_index type, std::string_view name) const {
    auto ofKind = _assets.find(type);
    if (ofKind == _assets.end()) return nullptr;
    auto found = ofKind->second.find(name);
    return found == ofKind->second.end() ? nullptr : found->second.get();
}

std::string AssetTable::NameOf(std::type_index type, const void* asset) const {
    if (auto ofKind = _assets.find(type); ofKind != _assets.end())
        for (const auto& [name, held] : ofKind->second)
            if (held.get() == asset) return name;
    return {};
}

std::vector<std::string> AssetTable::Names(std::type_index type) const {
    std::vector<std::string> names;
    if (auto ofKind = _assets.find(type); ofKind != _assets.end())
        for (const auto& [name, asset] : ofKind->second) names.push_back(name);
    return names;
}

}  // namespace Engine
