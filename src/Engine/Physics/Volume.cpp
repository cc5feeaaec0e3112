/*
 * Turns a volume's settings and its node's transform into a world shape, and tells the physics
 * world when either changes. Keep() calls PlaceAgain only when the node's stamp or the settings
 * differ from those last kept. With no world set, a change is not passed on, but the next Keep()
 * still notices it.
 */
#include "Engine/Physics/Volume.h"

#include <algorithm>

#include "Engine/Core/Scene.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

void Volume::PlaceAgain(const Form& form) const {
    _kept.shape = Place(form);
    _kept.bounds = _kept.shape.Bounds();
    _kept.form = form;
    _kept.stamp = Node().WorldStamp();
    _kept.known = true;
}

WorldShape Volume::Place(const Form& form) const {
    const SceneNode& node = Node();
    glm::vec3 scale = node.LossyScale();
    glm::vec3 size = glm::abs(scale);
    WorldShape s;
    s.shape = form.shape;
    s.rotation = node.Rotation();
    // The signed scale moves the centre, so a mirrored node flips the offset: centre x 1 at scale
    // -2 lands 2 back along the node's x axis.
    s.centre = node.Position() + s.rotation * (form.centre * scale);
    switch (form.shape) {
        case VolumeShape::Box:
            s.halfExtents = glm::abs(form.size) * size * 0.5f;
            break;
        case VolumeShape::Sphere:
            s.radius = std::abs(form.radius) * std::max({size.x, size.y, size.z});
            break;
        case VolumeShape::Capsule:
            s.radius = std::abs(form.radius) * std::max(size.x, size.z);
            // Half the height less one cap: height 2 and radius 0.5 at scale 1 leave 0.5. At
            // height 0.6 the result would be -0.2, so it becomes 0 and the capsule a sphere.
            s.halfSegment = std::max(0.0f, std::abs(form.height) * size.y * 0.5f - s.radius);
            break;
    }
    return s;
}

void Volume::Reflect(Reflector& r) {
    r.Field("_shape", _shape);
    r.Field("_centre", _centre, Range::Coordinate());
    r.Field("_size", _size, Range::Size());
    r.Field("_radius", _radius, Range::Size());
    r.Field("_height", _height, Range::Size());
    r.Field("_isTrigger", _isTrigger);
    // Whoever was handed the fields may write them, before the next step.
    Changed();
}

void Volume::Changed() {
    if (_world) _world->Mark(*this);
}

void Volume::NodeWatch::NodeChanged(bool newChain) {
    if (volume._world) volume._world->NodeChanged(volume, newChain);
}

void Volume::OnEnable() {
    GetScene().System<PhysicsWorld>().Add(*this);
}

void Volume::OnDisable() {
    if (auto* world = GetScene().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace Engine
