/*
 * Writes JSON settings into the fields of a live component or asset. The target's reflect function
 * lists its fields into a collector; each JSON key is matched to a field by name, and the field's
 * C++ type picks the reader for the value. Structs and lists recurse, carrying the path for
 * messages and a range their parts may inherit. Assets are looked up at once, so they must be in
 * the table by then, while references to objects are queued for the caller to resolve.
 */
#include "Engine/SceneFile/detail/SettingsReader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "Engine/Core/ComponentType.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/AssetTable.h"
#include "Engine/SceneFile/detail/SceneJson.h"

namespace Engine {

namespace {

using nlohmann::json;

// Each reader returns an empty string on success, else what was wrong. A value outside the setting's
// range is refused whole: the setting keeps its default.
std::string ReadInt(const json& value, int& out, const std::optional<Range>& range = std::nullopt) {
    double d = value.is_number() ? value.get<double>() : 0.5;
    // Whole numbers written as floats are accepted: 3.0 reads as 3, and 3.5 is refused.
    if (!value.is_number() || std::floor(d) != d) return Expected("an integer", value);
    // Must come before the cast below, because converting a double outside the range of int is
    // undefined.
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return "the number " + value.dump() + " is out of range for an integer";
    if (std::string fault = CheckNumber(value, std::numeric_limits<int>::max(), range); !fault.empty())
        return fault;
    // A JSON integer is read directly; a float has been shown to be whole and within int, so the
    // cast loses nothing.
    out = value.is_number_float() ? static_cast<int>(d) : value.get<int>();
    return {};
}

template <typename F>
std::string ReadReal(const json& value, F& out, const std::optional<Range>& range) {
    // The limit follows the field's type: 1e39 is refused for a float and accepted for a double.
    if (std::string fault = CheckNumber(value, std::numeric_limits<F>::max(), range); !fault.empty())
        return fault;
    out = static_cast<F>(value.get<double>());
    return {};
}

template <int N>
std::string ReadVector(const json& value, glm::vec<N, float>& out, const std::optional<Range>& range) {
    // The numbers go to a local array first, and `out` is written after all checks have passed, so
    // a fault leaves the setting as it was.
    float numbers[N];
    if (!value.is_array() || value.size() != N)
        return Expected("an array of " + std::to_string(N) + " numbers", value);
    for (const auto& n : value)
        if (!n.is_number()) return Expected("an array of " + std::to_string(N) + " numbers", value);
    if (std::string fault = CheckNumbers(value, range.value_or(Range{})); !fault.empty()) return fault;
    // The result can be ignored: array, length, number type and float size have all been checked
    // above.
    ReadFloats(value, numbers, N);
    for (int i = 0; i < N; ++i) out[i] = numbers[i];
    return {};
}

// A rotation is written as Euler degrees [x, y, z] or as a quaternion [x, y, z, w].
std::string ReadRotation(const json& value, glm::quat& out) {
    float n[4];
    // The length decides the form. Trying three and then four is harmless, because a failed
    // ReadFloats writes nothing.
    if (ReadFloats(value, n, 3)) {
        out = SceneNode::QuatFromEuler({n[0], n[1], n[2]});
        return {};
    }
    if (!ReadFloats(value, n, 4))
        return Expected("Euler degrees [x, y, z] or a quaternion [x, y, z, w]", value);
    // The file writes w last and the constructor takes it first: [0, 0, 0, 1] becomes w = 1 with
    // x, y and z zero, which is no rotation.
    glm::quat q(n[3], n[0], n[1], n[2]);
    // Other lengths are accepted and scaled to one, so [0, 0, 0, 2] means the same as [0, 0, 0,
    // 1]. Close to zero no direction can be read from the numbers.
    if (glm::length(q) < 1e-6f) return "a quaternion of length zero is no rotation";
    out = glm::normalize(q);
    return {};
}

std::string NameList(const std::vector<std::pair<std::string, int>>& names) {
    std::string out;
    for (const auto& [name, v] : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Takes a value by name or by number. Names are compared exactly, including case.
std::string ReadEnum(const json& value, const EnumField& field) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& [name, v] : field.names)
            if (name == text) {
                field.set(v);
                return {};
            }
        if (field.names.empty()) return "this setting takes a number: its type gives no names";
        return "no value '" + text + "' (one of: " + NameList(field.names) + ")";
    }
    int number = 0;
    // For a type with names the list of names helps more than a complaint about integers, so it
    // replaces ReadInt's message.
    if (std::string fault = ReadInt(value, number); !fault.empty())
        return field.names.empty() ? fault : Expected("one of: " + NameList(field.names), value);
    // Starts true for a type without names, which then takes any integer. Otherwise the number
    // must be one of the listed values: with names for 1 and 2, the number 3 is refused.
    bool named = field.names.empty();
    for (const auto& [name, v] : field.names) named = named || v == number;
    if (!named) return "no value " + value.dump() + " (one of: " + NameList(field.names) + ")";
    field.set(number);
    return {};
}

}  // namespace

void SettingsReader::Apply(const json& settings, const std::function<void(Reflector&)>& reflect,
                           const SettingsPlace& place) {
    // The owner becomes the start of each field path: the type name for a component, nothing for
    // an asset.
    ApplyObject(settings, reflect, place, place.owner);
}

void SettingsReader::Fault(const SettingsPlace& place, const std::string& fieldPath, std::string message) {
    _errors.Add(place.objectPath, fieldPath, std::move(message));
}

void SettingsReader::ApplyObject(const json& settings, const std::function<void(Reflector&)>& reflect,
                                 const SettingsPlace& place, const std::string& prefix,
                                 const std::optional<Range>& inherited) {
    // Tested before reflect is called; the target is left alone when the settings are not an
    // object.
    if (!settings.is_object()) {
        Fault(place, prefix, Expected("an object of settings", settings));
        return;
    }
    // The collector gathers references to the target's fields, so the target must stay in place
    // while the values are applied.
    FieldCollector fields;
    reflect(fields);
    for (const auto& [name, value] : settings.items()) {
        const FieldRef* field = nullptr;
        for (const auto& [fieldName, ref] : fields.fields)
            if (fieldName == name) field = &ref;
        std::string path = prefix.empty() ? name : prefix + "." + name;
        if (field) {
            // Works on a copy so that a range can be filled in. The field's own range wins; the
            // one from the enclosing struct or list applies only where the field has none.
            FieldRef ranged = *field;
            if (!ranged.range) ranged.range = inherited;
            ApplyValue(value, ranged, place, path);
            continue;
        }
        // The list of known names serves the suggestion, so it is built for an unknown setting and
        // not for each key.
        std::vector<std::string> known;
        for (const auto& f : fields.fields) known.push_back(f.first);
        Fault(place, path, "unknown setting" + DidYouMean(name, known));
    }
}

void SettingsReader::ApplyValue(const json& value, const FieldRef& field, const SettingsPlace& place,
                                const std::string& fieldPath) {
    // The visitor returns the fault of this one value. Lists and structs report the faults of
    // their parts through the nested calls and return empty, so no fault is added twice.
    std::string fault = std::visit(
        [&](const auto& target) -> std::string {
            using V = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<V, bool*>) {
                if (!value.is_boolean()) return Expected("true or false", value);
                *target = value.get<bool>();
            } else if constexpr (std::is_same_v<V, int*>) {
                return ReadInt(value, *target, field.range);
            } else if constexpr (std::is_same_v<V, float*> || std::is_same_v<V, double*>) {
                return ReadReal(value, *target, field.range);
            } else if constexpr (std::is_same_v<V, std::string*>) {
                if (!value.is_string()) return Expected("a string", value);
                *target = value.get<std::string>();
            } else if constexpr (std::is_same_v<V, glm::vec2*> || std::is_same_v<V, glm::vec3*> ||
                                 std::is_same_v<V, glm::vec4*>) {
                return ReadVector(value, *target, field.range);
            } else if constexpr (std::is_same_v<V, glm::quat*>) {
                return ReadRotation(value, *target);
            } else if constexpr (std::is_same_v<V, EnumField>) {
                return ReadEnum(value, target);
            } else if constexpr (std::is_same_v<V, ListField>) {
                if (!value.is_array()) return Expected("an array", value);
                // The size is set before any element is asked for, since resizing could move the
                // elements. The list ends up as long as the array, so [] empties it; a faulty
                // element is reported at a path such as "points[2]" and the others are still read.
                target.resize(value.size());
                for (std::size_t i = 0; i < value.size(); ++i) {
                    FieldRef element = target.element(i);
                    if (!element.range) element.range = field.range;  // a list's range holds for each element
                    ApplyValue(value[i], element, place, fieldPath + "[" + std::to_string(i) + "]");
                }
            } else if constexpr (std::is_same_v<V, StructField>) {
                // The struct's range is handed down for those of its fields that have none.
                ApplyObject(value, target.reflect, place, fieldPath, field.range);
            } else if constexpr (std::is_same_v<V, AssetField>) {
                return ApplyAsset(value, target);
            } else if constexpr (std::is_same_v<V, RefField>) {
                if (!place.references) return "an asset cannot refer to objects";
                // Stores the address of the JSON value, not a copy, so the document must outlive
                // the queue. The paths are copied along because the fault, if there is one, is
                // found much later.
                place.references->push_back(
                    {target, &value, place.holder, place.inPrefab, place.objectPath, fieldPath});
            }
            return {};
        },
        field.value);
    if (!fault.empty()) Fault(place, fieldPath, std::move(fault));
}

std::string SettingsReader::ApplyAsset(const json& value, const AssetField& field) {
    // An explicit null clears the setting, even when no kind is registered for its type.
    if (value.is_null()) {
        field.set(nullptr);
        return {};
    }
    // The kind follows from the field's C++ type, so the file writes just a name, and assets of
    // different kinds may share one.
    const AssetKind* kind = _kinds.Find(std::type_index(*field.assetType));
    if (!kind) return "no asset kind is registered for " + DemangledTypeName(*field.assetType);
    if (!value.is_string()) return Expected("the name of a " + kind->name + " asset, or null", value);
    const auto& name = value.get_ref<const std::string&>();
    const void* asset = _assets.Find(kind->type, name);
    // The suggestion is drawn from names of the same kind, as no other asset would fit.
    if (!asset)
        return "no " + kind->name + " asset named '" + name + "'" +
               DidYouMean(name, _assets.Names(kind->type));
    field.set(asset);
    return {};
}

}  // namespace Engine
