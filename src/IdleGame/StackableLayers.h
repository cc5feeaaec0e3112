#pragma once
// The project's table of stackable layer names, a data asset shared by every scene.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Reflector;
}

namespace Brenvik::IdleGame {

/// Names of the 32 stackable layers; the index is the layer number. Code refers to layers by number
/// only: the names are for designers (see StackableLayerAttribute).
class StackableLayers {
public:
    static constexpr const char* AssetPath = "Assets/Resources/StackableLayers.asset";
    static constexpr int LayersCount = 32;
    static constexpr const char* DefaultLayerName = "Default Stackable";

    StackableLayers();

    /// The stored setting: "_layers", a list of names.
    void Reflect(Engine::Reflector& r);
    /// Called once the stored settings are in: the table is brought back to 32 entries (a stored list
    /// may be shorter or longer) and entry 0 is named "Default Stackable".
    void OnLoaded();

    /// A new list of the names that are set (not empty), in layer order.
    std::vector<std::string> Layers() const;
    /// All 32 entries, empty ones included.
    const std::vector<std::string>& AllLayers() const { return _layers; }
    /// The name of `layer`; ArgumentOutOfRangeError ("layer") outside 0..31.
    const std::string& LayerToName(int layer) const;
    /// The first layer named exactly `name` (case-sensitive), or -1.
    int NameToLayer(std::string_view name) const;

private:
    std::vector<std::string> _layers;
};

}  // namespace Brenvik::IdleGame
