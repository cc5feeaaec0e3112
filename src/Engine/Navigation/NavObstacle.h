#pragma once
// Closes the navigation mesh under a box while it is active and enabled: no agent plans through it
// or walks into it, and agents standing where it appears step out. Disabled, the mesh is open
// again. The box follows its node: moved or resized, it is carved afresh in the next physics step,
// or, while it keeps moving, each time it has gone a little way and once more where it comes to rest.
#include <cstddef>
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Navigation/NavSurface.h"

namespace Engine {

class NavigationSystem;

class NavObstacle : public Component {
public:
    static constexpr const char* TypeName = "NavObstacle";

    /// The box's centre in the node's own space.
    glm::vec3 Centre() const { return _centre; }
    void SetCentre(glm::vec3 centre) { _centre = centre; }
    /// The box's full size along the node's axes (negative sizes count as their magnitude).
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) { _size = size; }

    /// The world box the mesh is closed under: the upright box around the node's box, placed by
    /// the node's position, rotation and scale.
    NavBox Footprint() const;
    /// True while the mesh is closed under the obstacle (enabled, the scene has a mesh, and the
    /// footprint has a positive, finite size; a box squeezed to nothing closes nothing).
    bool IsCarving() const { return _meshId.has_value(); }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    glm::vec3 _centre{0.0f};
    glm::vec3 _size{1.0f};

    // The footprint last worked out, and the box and node world stamp it was worked out for: the
    // navigation system asks for every obstacle's footprint every step, and doors mostly stand still.
    struct KeptFootprint {
        NavBox box;
        glm::vec3 centre{0.0f}, size{0.0f};
        std::uint64_t stamp = 0;
        bool known = false;
    };
    mutable KeptFootprint _footprint;

    // Kept by the navigation system while the obstacle is joined.
    NavigationSystem* _system = nullptr;
    std::size_t _slot = 0;
    std::optional<int> _meshId;
    NavBox _carved;
    NavBox _seen;  // the footprint at the last step: a box that stays put there has come to rest
};

}  // namespace Engine
