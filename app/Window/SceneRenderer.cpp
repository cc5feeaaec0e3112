#include "Window/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "Window/QuadPainter.h"

namespace Gaolkeeper {
namespace {

constexpr glm::vec4 NoMaterial{0.7f, 0.7f, 0.7f, 1.0f};
/// Distinct shapes kept at most; past that the cache starts again (sizes that animate).
constexpr std::size_t MaxShapes = 4096;

glm::vec4 BaseColour(Engine::MeshRenderer& mesh) {
    auto& materials = mesh.Materials();
    return materials.empty() ? NoMaterial : materials.front().colour;
}

/// Where a shape's bounds fall on the screen, and how far along the view their farthest corner is.
struct ScreenBounds {
    glm::vec2 min{1e30f};
    glm::vec2 max{-1e30f};
    float farthest = -1e30f;

    ScreenBounds(const glm::mat4& toScreen, glm::vec3 size) {
        glm::vec3 h = size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
            glm::vec3 p(toScreen * glm::vec4(corner, 1.0f));
            min = glm::min(min, glm::vec2(p));
            max = glm::max(max, glm::vec2(p));
            farthest = std::max(farthest, p.z);
        }
    }
    bool Meets(glm::vec2 screen) const {
        return max.x >= 0.0f && max.y >= 0.0f && min.x <= screen.x && min.y <= screen.y;
    }
};

}  // namespace

glm::vec4 SceneRenderer::Shade(glm::vec4 colour, glm::vec3 normal) {
    static const glm::vec3 light = glm::normalize(LightDirection);
    float lit = Ambient + (1.0f - Ambient) * std::max(0.0f, glm::dot(normal, light));
    return {colour.x * lit, colour.y * lit, colour.z * lit, colour.w};
}

const MeshFaces& SceneRenderer::Faces(Engine::MeshRenderer::Shape shape, glm::vec3 size) {
    auto key = std::make_tuple(static_cast<int>(shape), size.x, size.y, size.z);
    if (auto it = _shapes.find(key); it != _shapes.end()) return it->second;
    if (_shapes.size() >= MaxShapes) _shapes.clear();
    MeshFaces faces;
    using Shape = Engine::MeshRenderer::Shape;
    switch (shape) {
        case Shape::Box:
            MeshShapes::Box(size, faces);
            break;
        case Shape::Cylinder:
            MeshShapes::Cylinder(size, faces);
            break;
        case Shape::Sphere:
            MeshShapes::Sphere(size, faces);
            break;
        case Shape::Capsule:
            MeshShapes::Capsule(size, faces);
            break;
        case Shape::Quad:
            MeshShapes::Quad(size, faces);
            break;
    }
    return _shapes.emplace(key, std::move(faces)).first->second;
}

void SceneRenderer::Draw(const std::vector<Engine::MeshRenderer*>& meshes, const ViewProjection& view) {
    _items.clear();
    for (auto* mesh : meshes) {
        glm::mat4 toWorld = mesh->Node().LocalToWorld();
        ScreenBounds bounds(view.ToScreen() * toWorld, mesh->Size());
        if (bounds.Meets(view.ScreenSize())) _items.push_back({bounds.farthest, mesh, toWorld});
    }
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const auto& item : _items) DrawObject(item, view);
}

void SceneRenderer::DrawObject(const Item& item, const ViewProjection& view) {
    glm::mat3 linear(item.toWorld);
    // A shape scaled to nothing (a pop-in tween at its start) has no faces to show.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return;
    // A face is seen when its world normal, inverse(linear)^T n, points against the view: that is
    // when n points against the view direction taken into the shape's own space.
    glm::mat3 inverse = glm::inverse(linear);
    glm::vec3 forward = inverse * view.Forward();
    glm::mat3 normals = glm::transpose(inverse);
    glm::mat4 toScreen = view.ToScreen() * item.toWorld;
    glm::vec4 colour = BaseColour(*item.renderer);
    for (const auto& face : Faces(item.renderer->GetShape(), item.renderer->Size())) {
        bool facing = glm::dot(face.normal, forward) < 0.0f;
        if (!facing && !face.twoSided) continue;
        glm::vec3 normal = glm::normalize(normals * face.normal);
        glm::vec2 corners[4];
        for (int i = 0; i < face.count; ++i)
            corners[i] = glm::vec2(toScreen * glm::vec4(face.corners[static_cast<std::size_t>(i)], 1.0f));
        _filler.Fill(corners, face.count, QuadPainter::ToSdl(Shade(colour, facing ? normal : -normal)));
    }
}

}  // namespace Gaolkeeper
