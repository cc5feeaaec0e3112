/*
 * Gives a renderer private copies of its shared materials, built on first use; every method here
 * reaches them through Materials, so edits never touch the assets.
 */
#include "Engine/Visual/MeshRenderer.h"

#include "Engine/Core/Errors.h"

namespace Engine {

std::vector<Material>& MeshRenderer::Materials() {
    if (!_madeOwn) {
        _madeOwn = true;
        _own.clear();
        // An unset slot becomes a default material, which keeps the indices in step with the list.
        for (const auto& shared : _materials) _own.push_back(shared ? *shared.ptr : Material{});
    }
    return _own;
}

Material& MeshRenderer::MaterialAt(std::size_t index) {
    auto& own = Materials();
    if (index >= own.size()) throw ArgumentOutOfRangeError("index");
    return own[index];
}

void MeshRenderer::SetMaterial(std::size_t index, const Material& material) {
    MaterialAt(index) = material;
}

void MeshRenderer::SetAllMaterials(const Material& material) {
    auto& own = Materials();
    if (own.empty()) own.resize(1);
    for (auto& m : own) m = material;
}

}  // namespace Engine
