#pragma once
// Sets a component's setting by the name its Reflect gives, as a scene file would: "_capacity",
// or a path into a nested value, "_scalePunch._enabled"; a list setting takes a std::vector of its
// elements. Tests use it so that components keep their settings private; a misspelt or mistyped
// name fails the test at once.
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflect.h"

namespace TestSupport {

namespace Detail {

template <typename V>
void Assign(const Engine::FieldRef& field, std::string_view path, const V& value);

/// A list setting, element by element.
template <typename E>
void AssignList(const Engine::FieldRef& field, std::string_view path, const std::vector<E>& values) {
    const auto* list = std::get_if<Engine::ListField>(&field.value);
    if (!list) throw std::invalid_argument("not a list: " + std::string(path));
    list->resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) Assign(list->element(i), path, values[i]);
}

template <typename T>
struct IsStdVector : std::false_type {};
template <typename E>
struct IsStdVector<std::vector<E>> : std::true_type {};

template <typename V>
void Assign(const Engine::FieldRef& field, std::string_view path, const V& value) {
    if constexpr (IsStdVector<V>::value) {
        AssignList(field, path, value);
    } else if constexpr (Engine::IsAssetPtr<V>::value) {
        const auto* asset = std::get_if<Engine::AssetField>(&field.value);
        if (!asset || *asset->assetType != typeid(typename Engine::IsAssetPtr<V>::Asset))
            throw std::invalid_argument("not an asset of that kind: " + std::string(path));
        asset->set(value.ptr);
    } else if constexpr (std::is_pointer_v<V> || std::is_same_v<V, std::nullptr_t>) {
        const auto* ref = std::get_if<Engine::RefField>(&field.value);
        Engine::Tracked* target = nullptr;
        if constexpr (!std::is_same_v<V, std::nullptr_t>) {
            if constexpr (std::is_base_of_v<Engine::Tracked, std::remove_pointer_t<V>>)
                target = value;
            else
                target = &value->Object();  // a scene node is referred to through its object
        }
        if (!ref || !ref->assign(target))
            throw std::invalid_argument("not a reference of that kind: " + std::string(path));
    } else {
        auto* const* slot = std::get_if<V*>(&field.value);
        if (!slot) throw std::invalid_argument("setting of another type: " + std::string(path));
        **slot = value;
    }
}

template <typename V>
void Set(const std::function<void(Engine::Reflector&)>& reflect, std::string_view path, const V& value) {
    const std::size_t dot = path.find('.');
    const std::string_view head = path.substr(0, dot);
    Engine::FieldCollector fields;
    reflect(fields);
    for (const auto& [name, field] : fields.fields) {
        if (name != head) continue;
        if (dot == std::string_view::npos) return Assign(field, path, value);
        const auto* nested = std::get_if<Engine::StructField>(&field.value);
        if (!nested) throw std::invalid_argument("not a nested value: " + std::string(head));
        return Set(nested->reflect, path.substr(dot + 1), value);
    }
    throw std::invalid_argument("no setting " + std::string(path));
}

}  // namespace Detail

template <typename V>
void SetSetting(Engine::Component& component, std::string_view path, const V& value) {
    Detail::Set([&component](Engine::Reflector& r) { component.Reflect(r); }, path, value);
}

}  // namespace TestSupport
