#pragma once
// A body's physics shape: a box, a sphere or a capsule around a centre offset from its node. A solid
// volume is something bodies rest on; a trigger volume blocks nothing and reports overlaps.
//
// While the component is active and enabled, the scene's PhysicsWorld knows the volume. Each physics
// step it reports a pair of overlapping volumes (at least one a trigger, at least one moving, see
// PhysicsWorld) to every component of both objects: OnVolumeEnter(other) in the first step of the
// overlap, OnVolumeStay(other) in each later step, OnVolumeExit(other) in the step it ends. Switching
// the volume off (SetEnabled(false)), deactivating or destroying its object drops its overlaps
// without an exit; switched on again inside, it enters afresh.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Aabb.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SameBits.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Physics/WorldShape.h"

namespace Engine {

template <>
struct EnumNames<VolumeShape> {
    static std::vector<std::pair<std::string, int>> Get() {
        return {{"Box", static_cast<int>(VolumeShape::Box)},
                {"Sphere", static_cast<int>(VolumeShape::Sphere)},
                {"Capsule", static_cast<int>(VolumeShape::Capsule)}};
    }
};

class PhysicsWorld;

class Volume : public Component {
public:
    static constexpr const char* TypeName = "Volume";

    VolumeShape Shape() const { return _shape; }
    void SetShape(VolumeShape shape) {
        _shape = shape;
        Changed();
    }
    /// The shape's centre in the node's own space (scaled and turned with the node).
    glm::vec3 Centre() const { return _centre; }
    void SetCentre(glm::vec3 centre) {
        _centre = centre;
        Changed();
    }
    /// Box: full size along the node's axes.
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) {
        _size = size;
        Changed();
    }
    /// Sphere and capsule radius.
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        Changed();
    }
    /// Capsule: length from end to end along the node's up axis, caps included.
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        Changed();
    }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) {
        _isTrigger = isTrigger;
        Changed();
    }

    /// The shape placed by the node's world position, rotation and scale (the lossy scale: a box
    /// scales per axis; a sphere by the largest axis; a capsule's radius by the larger of x and z,
    /// its height by y). Negative sizes count as their magnitude.
    const WorldShape& InWorld() const { return Keep().shape; }
    /// The world box around the shape.
    const Aabb& Bounds() const { return Keep().bounds; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Tells the physics world that the settings may have changed, so it places the volume again.
    void Changed();
    // Hears of the node's changes for the volume: a member, so that a Volume is a plain Component
    // to the casts that look for one.
    struct NodeWatch final : SceneNode::Watcher {
        explicit NodeWatch(Volume& v) : volume(v) {}
        void NodeChanged(bool newChain) override;
        Volume& volume;
    };

    // The settings a shape is made from.
    struct Form {
        VolumeShape shape = VolumeShape::Box;
        glm::vec3 centre{0.0f};
        glm::vec3 size{1.0f};
        float radius = 0.5f;
        float height = 2.0f;
    };
    struct Kept;
    /// The shape and its bounds kept, placed again first if the node or the settings changed since.
    /// The node's world values are themselves kept by its world stamp: the same stamp and the same
    /// settings give the same shape, to the bit.
    const Kept& Keep() const {
        const Form form{_shape, _centre, _size, _radius, _height};
        if (!_kept.known || _kept.stamp != Node().WorldStamp() || !SameBits(_kept.form, form))
            PlaceAgain(form);
        return _kept;
    }
    void PlaceAgain(const Form& form) const;
    /// The shape placed in the world from `form` and the node as it is now.
    WorldShape Place(const Form& form) const;

    VolumeShape _shape = VolumeShape::Box;
    glm::vec3 _centre{0.0f};
    glm::vec3 _size{1.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    bool _isTrigger = false;

    // The shape last placed, the node's world stamp and the settings it was placed with: a moving
    // volume is asked for its shape by the bodies' step and again by the overlap search.
    struct Kept {
        WorldShape shape;
        Aabb bounds;
        Form form;
        std::uint64_t stamp = 0;
        bool known = false;
    };
    mutable Kept _kept;

    // Kept by the physics world while the volume is registered: its slot and the identity of this
    // registration (a new one each time the volume is switched on, so old overlaps cannot resume).
    std::size_t _slot = 0;
    std::uint32_t _proxyId = 0;
    PhysicsWorld* _world = nullptr;
    NodeWatch _watch{*this};
};

}  // namespace Engine
