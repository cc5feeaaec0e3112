#pragma once
// Draws a primitive shape of a given size with a list of materials (one per part of the mesh).
// The materials of the settings are scene assets, shared; the renderer works on its own copies,
// made on first use, so scrolling one belt's texture leaves every other belt alone.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Visual/Material.h"

namespace Engine {

class MeshRenderer : public Component {
public:
    static constexpr const char* TypeName = "MeshRenderer";

    enum class Shape { Box, Cylinder, Sphere, Capsule, Quad };

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    /// Extent of the shape along x, y and z before the node's scale.
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) { _size = size; }

    /// The renderer's own materials, one per part.
    std::vector<Material>& Materials();
    std::size_t MaterialCount() { return Materials().size(); }
    /// The renderer's own copy of material `index` (ArgumentOutOfRangeError "index" past the end).
    Material& MaterialAt(std::size_t index);
    /// Replaces material `index` by a copy of `material` (ArgumentOutOfRangeError "index").
    void SetMaterial(std::size_t index, const Material& material);
    /// Gives every part a copy of `material`; a renderer without materials gets one.
    void SetAllMaterials(const Material& material);

    void Reflect(Reflector& r) override {
        r.Field("_shape", _shape);
        r.Field("_size", _size, Range::Size());
        r.Field("_materials", _materials);
    }

private:
    Shape _shape = Shape::Box;
    glm::vec3 _size{1.0f, 1.0f, 1.0f};
    std::vector<AssetPtr<Material>> _materials;
    std::vector<Material> _own;
    bool _madeOwn = false;
};

template <>
struct EnumNames<MeshRenderer::Shape> {
    static std::vector<std::pair<std::string, int>> Get() {
        return {{"Box", 0}, {"Cylinder", 1}, {"Sphere", 2}, {"Capsule", 3}, {"Quad", 4}};
    }
};

}  // namespace Engine
