#pragma once
// Draws the scene's MeshRenderers through the 2.5D view: each primitive as flat faces shaded by
// their facing in the material's colour, objects sorted back to front (by the farthest corner of
// their bounds, which keeps floors under what stands on them). Only the faces turned towards the
// view are drawn: the shapes are convex, so those never overlap within one shape. Shapes wholly
// off the screen are skipped.
#include <map>
#include <tuple>
#include <vector>

#include "Engine/Visual/MeshRenderer.h"
#include "Window/MeshShapes.h"
#include "Window/SpanFiller.h"
#include "Window/ViewProjection.h"

namespace Gaolkeeper {

class SceneRenderer {
public:
    /// The direction light comes from (towards the light), in the world.
    static constexpr glm::vec3 LightDirection{-0.35f, 0.85f, -0.4f};
    static constexpr float Ambient = 0.55f;

    explicit SceneRenderer(SpanFiller& filler) : _filler(filler) {}

    /// Draws `meshes` (enabled, on active objects) through `view`.
    void Draw(const std::vector<Engine::MeshRenderer*>& meshes, const ViewProjection& view);
    /// The colour a face of `colour` facing `normal` is drawn in (alpha kept).
    static glm::vec4 Shade(glm::vec4 colour, glm::vec3 normal);
    /// The faces of a shape of this kind and size (made once, then kept).
    const MeshFaces& Faces(Engine::MeshRenderer::Shape shape, glm::vec3 size);

private:
    struct Item {
        float depth = 0.0f;
        Engine::MeshRenderer* renderer = nullptr;
        glm::mat4 toWorld{1.0f};
    };

    void DrawObject(const Item& item, const ViewProjection& view);

    SpanFiller& _filler;
    std::map<std::tuple<int, float, float, float>, MeshFaces> _shapes;
    std::vector<Item> _items;
};

}  // namespace Gaolkeeper
