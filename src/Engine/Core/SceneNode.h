#pragma once
// A scene object's placement: local position, rotation and scale under a parent node, and the
// ordered list of children. World values are derived from the parent chain; the world matrix is
// kept until `WorldStamp()` says the node or an ancestor changed, and so is what else caches one.
//
// Axes: +X right, +Y up, +Z forward. Euler angles are degrees; a rotation (x, y, z) turns about Z
// first, then X, then Y, and Euler angles read back lie in 0..360.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/SameBits.h"

namespace Engine {

class SceneObject;

class SceneNode {
public:
    explicit SceneNode(SceneObject& owner) : _owner(&owner) {}
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    SceneObject& Object() const { return *_owner; }

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p) { Place(_localPosition, p); }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat q) { Place(_localRotation, glm::normalize(q)); }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s) { Place(_localScale, s); }
    glm::vec3 LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::quat Rotation() const;
    void SetRotation(glm::quat q);
    glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    /// The world scale, ignoring any skew the parent chain's rotations may bring.
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    /// Turns the node so that its forward axis points at `target` (no change if it is on the node).
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    /// Rotates about the node's own axes by Euler degrees.
    void Rotate(glm::vec3 eulerDegrees);
    void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }

    /// A number that changes whenever the node's world placement may have changed: the node or an
    /// ancestor was placed, turned, scaled or given a new parent. It only grows.
    std::uint64_t WorldStamp() const { return _stamp; }
    /// A number that changes whenever the node or an ancestor is given a new parent, so that what
    /// depends on the objects up the chain (whether a volume moves) need not look again. It only grows.
    std::uint64_t HierarchyStamp() const { return _hierarchyStamp; }

    /// Hears of each change of a watched node's world placement (the node or an ancestor placed,
    /// turned, scaled or given a new parent) as it happens; `newChain` when the chain of parents
    /// changed. It only takes note: it changes no node. It watches one node at a time.
    class Watcher {
    public:
        virtual void NodeChanged(bool newChain) = 0;

    protected:
        ~Watcher() = default;

    private:
        friend class SceneNode;
        Watcher* _next = nullptr;  // the next watcher of the same node
    };
    /// `watcher` hears of the node's changes until it stops watching; several may watch one node.
    void Watch(Watcher& watcher);
    void StopWatching(Watcher& watcher);

    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }

    SceneNode* Parent() const { return _parent; }
    /// Moves the node under `parent` (nullptr: to the scene root). With `keepWorld` the node keeps
    /// its world position, rotation and scale. Re-evaluates which objects are active.
    void SetParent(SceneNode* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return _children.size(); }
    SceneNode& Child(std::size_t index) const { return *_children.at(index); }
    const std::vector<SceneNode*>& Children() const { return _children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsChildOf(const SceneNode& ancestor) const;
    /// A descendant by a relative path of names ("Door/Left"), or nullptr.
    SceneNode* Find(std::string_view path) const;

    static glm::quat QuatFromEuler(glm::vec3 degrees);
    static glm::vec3 EulerFromQuat(glm::quat q);

private:
    friend class Scene;
    void AttachTo(SceneNode* parent);
    /// Takes a new stamp from one clock shared by every node and hands it down to every descendant.
    /// The new stamp is the largest there is, so each node holds the largest stamp of its parent
    /// chain, and reading a world stamp costs no walk up the chain (the physics and the world matrix
    /// caches read them far more often than nodes are moved).
    void Touch() { Stamp(NextStamp(), false); }
    static std::uint64_t NextStamp();
    void Stamp(std::uint64_t stamp, bool newChain);
    void TellWatchers(bool newChain) const;
    /// Sets `field` to `value` and stamps the node, unless it holds those very bits already: an
    /// agent standing still is put back where it stands every step, and what caches the node's
    /// world placement (its matrix, the physics world's standing volumes) need not work it out again.
    template <typename T>
    void Place(T& field, const T& value) {
        if (SameBits(field, value)) return;
        field = value;
        Touch();
    }

    SceneObject* _owner;
    SceneNode* _parent = nullptr;
    std::vector<SceneNode*> _children;
    Watcher* _watchers = nullptr;  // a chain through Watcher::_next
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _stamp = 0;  // the world stamp: the latest change of this node or an ancestor
    std::uint64_t _hierarchyStamp = 0;

    // A world value last worked out, and the world stamp it was worked out for.
    template <typename T>
    struct Kept {
        T value;
        std::uint64_t stamp = 0;
        bool known = false;
    };
    /// The world matrix and its inverse, kept (placing a point copies neither).
    const glm::mat4& World() const;
    const glm::mat4& WorldInverse() const;
    /// The kept value while the world stamp is the one it was worked out for, else `work()` kept.
    template <typename T, typename F>
    const T& Keep(Kept<T>& kept, F&& work) const {
        if (kept.known && kept.stamp == _stamp) return kept.value;
        kept.value = work();
        kept.stamp = _stamp;
        kept.known = true;
        return kept.value;
    }
    mutable Kept<glm::mat4> _world{glm::mat4(1.0f)};
    mutable Kept<glm::mat4> _worldInverse{glm::mat4(1.0f)};
    mutable Kept<glm::vec3> _worldPosition{glm::vec3(0.0f)};
    mutable Kept<glm::quat> _worldRotation{glm::quat(1, 0, 0, 0)};
    mutable Kept<glm::vec3> _worldScale{glm::vec3(1.0f)};
};

}  // namespace Engine
