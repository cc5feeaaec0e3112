#pragma once
// Scene files name component types; the registry turns a name into the type that makes it. Every
// type is registered once, explicitly, so nothing is lost when a static library drops unused objects.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/ComponentType.h"

namespace Engine {

/// Component types by scene-file name. A type's settings come from its `Reflect`, its execution
/// order from `ExecutionOrder`: the registry adds only the name.
class ComponentRegistry {
public:
    /// Registers T under `name`. Registering the same type under the same name again is harmless;
    /// giving a name to two types throws InvalidOperationError.
    template <typename T>
    void Add(std::string_view name) {
        Add(name, ComponentType::Of<T>());
    }
    /// Registers T under the name its `TypeName` declares.
    template <typename T>
    void Add() {
        Add<T>(ComponentType::Of<T>().name);
    }
    void Add(std::string_view name, const ComponentType& type);

    /// The type registered under `name`, or null.
    const ComponentType* Find(std::string_view name) const;
    /// The name `type` is registered under, or empty if it is not registered.
    std::string NameOf(std::type_index type) const;
    /// Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, const ComponentType*, std::less<>> _byName;
    std::map<std::type_index, std::string> _names;
};

}  // namespace Engine
