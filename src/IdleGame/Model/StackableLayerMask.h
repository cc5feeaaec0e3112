#pragma once
// The 32-bit mask of item layers a stack or zone accepts.
//
// It belongs to the framework (namespace Brenvik::IdleGame), not to the models, but it lives beside
// them because StackStorage needs it and the models must not include anything above them.
#include <cstdint>

#include "Engine/Core/Range.h"

namespace Brenvik::IdleGame {

/// Bit n set means layer n is accepted. A value type; a scene setting on stacks and zones.
class StackableLayerMask {
public:
    constexpr StackableLayerMask() = default;
    constexpr explicit StackableLayerMask(int value) : _value(value) {}

    constexpr int Value() const { return _value; }

    /// Lists the stored setting, `_value`, for scene files: `"_stackableTypes": {"_value": 4}`; every
    /// int is a mask (-1 accepts all layers). A template, so the model does not include the
    /// engine's reflection.
    template <typename Reflector>
    void Reflect(Reflector& r) {
        r.Field("_value", _value, Engine::Range::Mask());
    }

    /// Only the low five bits of `layer` count, as in a 32-bit shift: layer 32 tests bit 0 and
    /// layer -1 tests bit 31.
    constexpr bool ContainsLayer(int layer) const {
        const auto bit = static_cast<std::uint32_t>(layer) & 31u;
        return ((static_cast<std::uint32_t>(_value) >> bit) & 1u) != 0;
    }

private:
    int _value = 0;
};

}  // namespace Brenvik::IdleGame
