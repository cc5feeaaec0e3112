#pragma once
// The mark that tells the scene editor an integer setting holds a stackable layer number.
namespace Brenvik::IdleGame {

/// Marks an integer setting as a stackable layer, so that an inspector offers the names of the
/// StackableLayers table instead of a bare number. A component declares it as a static member,
///
///     static constexpr StackableLayerAttribute LayerSetting{"_layer"};
///
/// and an inspector finds it with `requires { T::LayerSetting; }`. It has no effect at run time.
struct StackableLayerAttribute {
    /// The marked setting, as its component's `Reflect` names it.
    const char* field;
};

}  // namespace Brenvik::IdleGame
