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

/// The farthest any corner of the shape's bounds lies along the view.
float FarthestDepth(const glm::mat4& toWorld, glm::vec3 size, const ViewProjection& view) {
    float farthest = -1e30f;
    glm::vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        farthest = std::max(farthest, view.Project(glm::vec3(toWorld * glm::vec4(corner, 1.0f))).z);
    }
    return farthest;
}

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

void SceneRenderer::Draw(const Engine::Scene& scene, const ViewProjection& view) {
    _items.clear();
    for (auto* mesh : scene.FindComponents<Engine::MeshRenderer>()) {
        if (!mesh->IsActiveAndEnabled() || mesh->IsDestroying()) continue;
        _items.push_back({FarthestDepth(mesh->Node().LocalToWorld(), mesh->Size(), view), mesh});
    }
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const auto& item : _items) DrawObject(*item.renderer, view);
}

void SceneRenderer::DrawObject(Engine::MeshRenderer& mesh, const ViewProjection& view) {
    glm::mat4 toWorld = mesh.Node().LocalToWorld();
    glm::mat3 linear(toWorld);
    // A shape scaled to nothing (a pop-in tween at its start) has no faces to show.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return;
    glm::mat3 normals = glm::transpose(glm::inverse(linear));
    glm::vec4 colour = BaseColour(mesh);
    glm::vec3 forward = view.Forward();
    for (const auto& face : Faces(mesh.GetShape(), mesh.Size())) {
        glm::vec3 normal = glm::normalize(normals * face.normal);
        if (glm::dot(normal, forward) >= 0.0f) {
            if (!face.twoSided) continue;
            normal = -normal;
        }
        glm::vec2 corners[4];
        for (int i = 0; i < face.count; ++i)
            corners[i] = glm::vec2(view.Project(
                glm::vec3(toWorld * glm::vec4(face.corners[static_cast<std::size_t>(i)], 1.0f))));
        _filler.Fill(corners, face.count, QuadPainter::ToSdl(Shade(colour, normal)));
    }
}

}  // namespace Gaolkeeper
