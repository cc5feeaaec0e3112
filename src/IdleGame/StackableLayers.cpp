/*
 * Holds the layer names in one list whose position is the layer number, so lookups either way need
 * no second table. Loading may replace the list with one of another length, which `OnLoaded` then
 * evens out.
 */
#include "IdleGame/StackableLayers.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Reflect.h"

namespace Brenvik::IdleGame {

StackableLayers::StackableLayers() : _layers(LayersCount) {}

void StackableLayers::Reflect(Engine::Reflector& r) {
    r.Field("_layers", _layers);
}

void StackableLayers::OnLoaded() {
    // Must come before the write below, since a stored empty list has no entry 0; names past index
    // 31 are dropped.
    _layers.resize(LayersCount);
    _layers[0] = DefaultLayerName;
}

// Positions here are not layer numbers: with only layers 0 and 5 named, layer 5 comes back at
// index 1.
std::vector<std::string> StackableLayers::Layers() const {
    std::vector<std::string> names;
    std::copy_if(_layers.begin(), _layers.end(), std::back_inserter(names),
                 [](const std::string& name) { return !name.empty(); });
    return names;
}

const std::string& StackableLayers::LayerToName(int layer) const {
    if (layer < 0 || layer >= LayersCount) throw Engine::ArgumentOutOfRangeError("layer");
    // A stored list may be shorter until OnLoaded has brought it back to 32 entries.
    static const std::string unnamed;
    const auto index = static_cast<std::size_t>(layer);
    return index < _layers.size() ? _layers[index] : unnamed;
}

// An empty `name` matches the first unset entry, if there is one.
int StackableLayers::NameToLayer(std::string_view name) const {
    const auto found = std::find(_layers.begin(), _layers.end(), name);
    return found == _layers.end() ? -1 : static_cast<int>(found - _layers.begin());
}

}  // namespace Brenvik::IdleGame
