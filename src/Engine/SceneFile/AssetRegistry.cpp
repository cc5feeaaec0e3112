/*
 * Keeps two maps in step, full kinds by name and a name by type, so a lookup by type goes through
 * the name to reach the kind.
 */
#include "Engine/SceneFile/AssetRegistry.h"

#include "Engine/Core/Errors.h"

namespace Engine {

void AssetRegistry::Add(AssetKind kind) {
    auto found = _byName.find(kind.name);
    if (found != _byName.end()) {
        if (found->second.type == kind.type) return;
        throw InvalidOperationError("asset kind '" + kind.name + "' is already registered for another type");
    }
    // An existing entry is left alone: a type registered as "A" and then as "B" is found under
    // both names, but a lookup by type gives "A".
    _names.emplace(kind.type, kind.name);
    std::string name = kind.name;
    _byName.emplace(std::move(name), std::move(kind));
}

const AssetKind* AssetRegistry::Find(std::string_view kind) const {
    auto found = _byName.find(kind);
    return found == _byName.end() ? nullptr : &found->second;
}

const AssetKind* AssetRegistry::Find(std::type_index type) const {
    auto found = _names.find(type);
    return found == _names.end() ? nullptr : Find(found->second);
}

std::vector<std::string> AssetRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, kind] : _byName) names.push_back(name);
    return names;
}

}  // namespace Engine
