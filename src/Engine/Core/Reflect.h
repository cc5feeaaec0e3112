#pragma once
// The one declaration of a component's settings. A component lists each setting once in
// `Reflect(Reflector&)`; the same list serves copying (Instantiate), the scene-file loader, the
// validator and the window's inspector.
//
// Every numeric setting (int, float, double, glm vectors, lists of them) declares its sound values
// with an `Engine::Range`: one of the named ranges below or `Engine::Range{min, max}`. A vector's
// range holds for each of its components, a list's for each element, a nested value's for each of
// its numeric fields that declares none; the loader refuses anything outside it.
//
//     void Reflect(Engine::Reflector& r) override {
//         r.Field("_capacity", _capacity, Engine::Range::Count(1000));  // 0..1000
//         r.Field("_interactionTime", _interactionTime, Engine::Range::Duration());  // 0..86400 s
//         r.Field("_size", _size, Engine::Range::Size());      // each of x, y, z in 0..1e6
//         r.Field("_layer", _layer, Engine::Range::Layer());   // 0..31
//         r.Field("_chance", _chance, Engine::Range::Fraction());  // 0..1
//         r.Field("_offset", _offset, Engine::Range::Coordinate()); // -1e6..1e6
//         r.Field("_speed", _speed, Engine::Range{0.1, 50});
//         r.Field("_target", _target);   // Engine::Ref<SceneNode>, Ref<SceneObject> or Ref<SomeComponent>
//     }
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Range.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Tracked;
class SceneObject;
class SceneNode;
class Component;
class Reflector;
struct FieldRef;

/// A reference setting, type-erased. `Target()` is the referenced thing: the scene object for object
/// and node references, the component for component references.
struct RefField {
    enum class Kind { Object, Node, Component };
    Kind kind = Kind::Object;
    /// For component references: the type the setting accepts (any component derived from it).
    const std::type_info* componentType = nullptr;
    std::function<Tracked*()> target;
    /// Points the setting at `target`; false (and nothing changes) if it is of the wrong kind.
    std::function<bool(Tracked*)> assign;
};

/// A list setting (`std::vector<T>` of any supported element type).
struct ListField {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    std::function<FieldRef(std::size_t)> element;
};

/// An enumeration setting, stored as its underlying integer; `names` may be empty.
struct EnumField {
    std::function<int()> get;
    std::function<void(int)> set;
    std::vector<std::pair<std::string, int>> names;
};

/// A nested value type with its own `Reflect(Reflector&)` (a layer mask, a record).
struct StructField {
    std::function<void(Reflector&)> reflect;
};

/// An asset named in the scene's asset table (a material, a data asset): a pointer set by name.
struct AssetField {
    const std::type_info* assetType = nullptr;
    std::function<const void*()> get;
    std::function<void(const void*)> set;
};

using FieldValue =
    std::variant<bool*, int*, float*, double*, std::string*, glm::vec2*, glm::vec3*, glm::vec4*, glm::quat*,
                 RefField, ListField, EnumField, StructField, AssetField>;

struct FieldRef {
    FieldValue value;
    /// The sound values of a numeric setting; empty for other kinds of setting.
    std::optional<Range> range = std::nullopt;
};

/// Enumerations may give their names by specialising this trait.
template <typename E>
struct EnumNames {
    static std::vector<std::pair<std::string, int>> Get() { return {}; }
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <typename T>
concept Ranged = std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;
template <typename T>
concept RangedList = IsVector<T>::value && Ranged<typename IsVector<T>::Element>;

template <typename T>
concept SelfReflecting = requires(T& v, Reflector& r) {
    v.Reflect(r);
};

/// Marks a pointer-to-asset setting: `const Material* _material;` declared as an asset.
template <typename T>
struct AssetPtr {
    const T* ptr = nullptr;
    const T* operator->() const { return ptr; }
    explicit operator bool() const { return ptr != nullptr; }
};
template <typename T>
struct IsAssetPtr : std::false_type {};
template <typename T>
struct IsAssetPtr<AssetPtr<T>> : std::true_type {
    using Asset = T;
};

RefField MakeObjectRefField(Ref<SceneObject>& ref);
RefField MakeNodeRefField(Ref<SceneNode>& ref);
RefField MakeComponentRefField(const std::type_info& type, std::function<Tracked*()> get,
                               std::function<bool(Tracked*)> assign);

template <typename T>
FieldRef MakeField(T& value);

template <typename C>
RefField MakeRefField(Ref<C>& ref) {
    if constexpr (std::is_same_v<C, SceneObject>) {
        return MakeObjectRefField(ref);
    } else if constexpr (std::is_same_v<C, SceneNode>) {
        return MakeNodeRefField(ref);
    } else {
        static_assert(std::is_base_of_v<Component, C>,
                      "a reference setting points at an object, a node or a component");
        return MakeComponentRefField(
            typeid(C), [&ref]() -> Tracked* { return ref.Get(); },
            [&ref](Tracked* t) {
                if (!t) {
                    ref.Reset();
                    return true;
                }
                auto* typed = dynamic_cast<C*>(t);
                if (!typed) return false;
                ref = typed;
                return true;
            });
    }
}

template <typename T>
FieldRef MakeField(T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                  std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>) {
        return FieldRef{&value};
    } else if constexpr (std::is_enum_v<T>) {
        return FieldRef{EnumField{[&value] { return static_cast<int>(value); },
                                  [&value](int v) { value = static_cast<T>(v); }, EnumNames<T>::Get()}};
    } else if constexpr (IsRef<T>::value) {
        return FieldRef{MakeRefField(value)};
    } else if constexpr (IsAssetPtr<T>::value) {
        using A = typename IsAssetPtr<T>::Asset;
        return FieldRef{AssetField{&typeid(A), [&value]() -> const void* { return value.ptr; },
                                   [&value](const void* p) { value.ptr = static_cast<const A*>(p); }}};
    } else if constexpr (IsVector<T>::value) {
        return FieldRef{ListField{[&value] { return value.size(); },
                                  [&value](std::size_t n) { value.resize(n); },
                                  [&value](std::size_t i) { return MakeField(value[i]); }}};
    } else if constexpr (SelfReflecting<T>) {
        return FieldRef{StructField{[&value](Reflector& r) { value.Reflect(r); }}};
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be a setting");
    }
}

/// Visits the settings a component (or a nested value) declares, in declaration order.
class Reflector {
public:
    virtual ~Reflector() = default;
    virtual void Visit(std::string_view name, FieldRef field) = 0;

    template <typename T>
    void Field(std::string_view name, T& value) {
        Visit(name, MakeField(value));
    }

    /// A numeric setting (or a nested value of numeric fields) with its sound values.
    template <typename T>
    requires Ranged<T> || RangedList<T> || SelfReflecting<T>
    void Field(std::string_view name, T& value, Range range) {
        FieldRef field = MakeField(value);
        field.range = range;
        Visit(name, field);
    }
};

/// Collects the fields of one `Reflect` call into a list, for visitors that pair two objects up.
class FieldCollector : public Reflector {
public:
    void Visit(std::string_view name, FieldRef field) override {
        fields.emplace_back(std::string(name), field);
    }
    std::vector<std::pair<std::string, FieldRef>> fields;
};

}  // namespace Engine
