/*
 * Keeps two maps, from name to type and from type to name, which Add fills together and the
 * lookups read.
 */
#include "Engine/SceneFile/ComponentRegistry.h"

#include "Engine/Core/Errors.h"

namespace Engine {

void ComponentRegistry::Add(std::string_view name, const ComponentType& type) {
    auto found = _byName.find(name);
    if (found != _byName.end()) {
        // A repeated registration ends here, before either map is touched.
        if (found->second->type == type.type) return;
        throw InvalidOperationError("component type name '" + std::string(name) +
                                    "' is already registered for " + found->second->name);
    }
    // Only the address is stored, so the ComponentType must outlive the registry. A type added
    // under a second name is found by both, but emplace leaves its first name in _names.
    _byName.emplace(std::string(name), &type);
    _names.emplace(type.type, std::string(name));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto found = _names.find(type);
    return found == _names.end() ? std::string() : found->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_byName.size());
    for (const auto& [name, type] : _byName) names.push_back(name);
    return names;
}

}  // namespace Engine
