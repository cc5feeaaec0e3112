/*
 * Copies a component's settings by having both sides list their fields through Reflect, then
 * pairing the two lists by position and writing each source value through the target's field.
 * Lists and structs lead back into the same functions, so nested settings are copied too.
 */
#include "Engine/Core/SettingsCopier.h"

#include <type_traits>

#include "Engine/Core/Component.h"

namespace Engine {

namespace {

void CopyField(const FieldRef& from, const FieldRef& to, const RemapTable& remap);

void CopyFields(const FieldCollector& from, const FieldCollector& to, const RemapTable& remap) {
    // Both sides are the same type, so their fields come in the same order.
    for (std::size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i)
        CopyField(from.fields[i].second, to.fields[i].second, remap);
}

void CopyField(const FieldRef& from, const FieldRef& to, const RemapTable& remap) {
    // std::get below throws on a different alternative, so a pair of unlike kinds is skipped and
    // the target keeps its value.
    if (from.value.index() != to.value.index()) return;
    std::visit(
        [&](const auto& source) {
            using V = std::decay_t<decltype(source)>;
            const auto& target = std::get<V>(to.value);
            if constexpr (std::is_pointer_v<V>) {
                *target = *source;
            } else if constexpr (std::is_same_v<V, RefField>) {
                Tracked* t = source.target();
                // With A mapped to B, a reference to A becomes one to B, while a reference to an
                // unmapped C stays on C.
                auto it = remap.find(t);
                target.assign(it != remap.end() ? it->second : t);
            } else if constexpr (std::is_same_v<V, ListField>) {
                // Sized first so that each source index has a target element to write into.
                target.resize(source.size());
                for (std::size_t i = 0; i < source.size(); ++i) CopyField(source.element(i), target.element(i), remap);
            } else if constexpr (std::is_same_v<V, EnumField>) {
                target.set(source.get());
            } else if constexpr (std::is_same_v<V, StructField>) {
                FieldCollector a, b;
                source.reflect(a);
                target.reflect(b);
                CopyFields(a, b, remap);
            } else if constexpr (std::is_same_v<V, AssetField>) {
                target.set(source.get());
            }
        },
        from.value);
}

}  // namespace

void CopySettings(Component& from, Component& to, const RemapTable& remap) {
    FieldCollector a, b;
    from.Reflect(a);
    to.Reflect(b);
    CopyFields(a, b, remap);
}

}  // namespace Engine
