/*
 * Works out the upright world box around a node's box and joins or leaves the navigation system as
 * the component is switched on and off. The box is kept and reused until the node's world stamp,
 * the centre or the size changes.
 */
#include "Engine/Navigation/NavObstacle.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "Engine/Core/SameBits.h"
#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace Engine {

NavBox NavObstacle::Footprint() const {
    KeptFootprint& kept = _footprint;
    const std::uint64_t stamp = Node().WorldStamp();
    if (kept.known && kept.stamp == stamp && SameBits(kept.centre, _centre) && SameBits(kept.size, _size))
        return kept.box;
    const glm::mat4 toWorld = Node().LocalToWorld();
    const glm::vec3 half = 0.5f * glm::abs(_size);
    glm::vec3 low{0.0f}, high{0.0f};
    // Bits 0, 1 and 2 choose the side along x, y and z: corner 5 is (+, -, +). Corner 0 sets both
    // bounds, since starting from zero would stretch the box to the world origin.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const glm::vec3 p{toWorld * glm::vec4(_centre + sign * half, 1.0f)};
        low = corner == 0 ? p : glm::min(low, p);
        high = corner == 0 ? p : glm::max(high, p);
    }
    kept = {{0.5f * (low + high), high - low}, _centre, _size, stamp, true};
    return kept.box;
}

void NavObstacle::Reflect(Reflector& r) {
    r.Field("_centre", _centre, Range::Coordinate());
    r.Field("_size", _size, Range::Size());
}

void NavObstacle::OnEnable() {
    GetScene().System<NavigationSystem>().Join(*this);
}

void NavObstacle::OnDisable() {
    if (_system) _system->Leave(*this);
}

}  // namespace Engine
