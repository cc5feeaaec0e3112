/*
 * Turns reflected fields into JSON, one `Visit` for each field. `Value` picks the JSON form from
 * the kind of field the variant holds: it calls itself for list elements, gives a struct to a
 * nested writer and leaves object references to `Reference`. Fields are only read; the results
 * gather in `_written`.
 */
#include "Engine/SceneFile/detail/SettingsWriter.h"

#include <type_traits>
#include <typeindex>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/SceneFile/AssetTable.h"

namespace Engine {

using nlohmann::json;

void SettingsWriter::Visit(std::string_view name, FieldRef field) {
    _written[std::string(name)] = Value(field);
}

json SettingsWriter::Value(const FieldRef& field) const {
    return std::visit(
        [&](const auto& value) -> json {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, glm::vec2*>) {
                return {value->x, value->y};
            } else if constexpr (std::is_same_v<V, glm::vec3*>) {
                return {value->x, value->y, value->z};
            } else if constexpr (std::is_same_v<V, glm::vec4*>) {
                return {value->x, value->y, value->z, value->w};
            } else if constexpr (std::is_same_v<V, glm::quat*>) {
                return {value->x, value->y, value->z, value->w};  // read back as a quaternion, exactly
            } else if constexpr (std::is_pointer_v<V>) {
                // Matches every remaining pointer, so the glm cases have to stay above it.
                return *value;
            } else if constexpr (std::is_same_v<V, EnumField>) {
                const int number = value.get();
                // When two names share a number the first listed is written; a number without a
                // name is written as it is, so the value survives.
                for (const auto& [name, v] : value.names)
                    if (v == number) return name;
                return number;
            } else if constexpr (std::is_same_v<V, ListField>) {
                // Starting from an explicit array makes an empty list `[]`, where a default `json`
                // would be null.
                json list = json::array();
                for (std::size_t i = 0; i < value.size(); ++i) list.push_back(Value(value.element(i)));
                return list;
            } else if constexpr (std::is_same_v<V, StructField>) {
                // A fresh writer gives the struct its own object, so its field names cannot
                // overwrite the outer ones.
                SettingsWriter nested(_scene, _prefabs, _assets);
                value.reflect(nested);
                return nested.Written();
            } else if constexpr (std::is_same_v<V, AssetField>) {
                const void* asset = value.get();
                if (!asset || !_assets) return nullptr;
                std::string name = _assets->NameOf(std::type_index(*value.assetType), asset);
                return name.empty() ? json(nullptr) : json(name);
            } else {
                return Reference(value);
            }
        },
        field.value);
}

json SettingsWriter::Reference(const RefField& field) const {
    Tracked* target = field.target();
    if (!target) return nullptr;
    // A target is either a component or an object itself; a component is written as its object's
    // path plus its type name.
    const auto* component = dynamic_cast<const Component*>(target);
    const SceneObject* object = component ? &component->Object() : dynamic_cast<const SceneObject*>(target);
    if (!object) return nullptr;
    json reference;
    // Scenes are compared by address. Dropping the first character turns a path "/Bill" into the
    // prefab name "Bill".
    if (_prefabs && &object->OwnerScene() == _prefabs)
        reference["prefab"] = object->Path().substr(1);
    else
        reference["ref"] = object->Path();
    if (component) reference["component"] = component->Type().name;
    return reference;
}

}  // namespace Engine
