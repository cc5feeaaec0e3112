#include "Engine/Core/SceneNode.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

const std::shared_ptr<TrackedControl>& ControlOf(const SceneNode* node) {
    return node->Object().Control();
}

glm::vec3 SceneNode::Position() const {
    if (!_parent) return _localPosition;
    // Kept: prisoners, their targets and the volumes ask for it many times in each step.
    return Keep(_worldPosition, [this] { return _parent->TransformPoint(_localPosition); });
}

std::uint64_t SceneNode::NextStamp() {
    // Worlds may step on several threads of an embedding program; the clock is shared by all.
    static std::atomic<std::uint64_t> clock{0};
    return clock.fetch_add(1, std::memory_order_relaxed) + 1;
}

void SceneNode::Stamp(std::uint64_t stamp, bool newChain) {
    // The subtree is walked from a stack of its own, not with a call per node: a moving figure's
    // tree is stamped in every step it moves. Past the stack's room the rest is stamped by calls.
    constexpr int Room = 32;
    SceneNode* pending[Room];
    int count = 0;
    pending[count++] = this;
    while (count > 0) {
        SceneNode* node = pending[--count];
        node->_stamp = stamp;
        if (newChain) node->_hierarchyStamp = stamp;
        // Few nodes are watched: the telling is kept out of the walk.
        if (node->_watchers) [[unlikely]]
            node->TellWatchers(newChain);
        for (SceneNode* child : node->_children)
            if (count < Room)
                pending[count++] = child;
            else
                child->Stamp(stamp, newChain);
    }
}

[[gnu::noinline]] void SceneNode::TellWatchers(bool newChain) const {
    for (Watcher* watcher = _watchers; watcher; watcher = watcher->_next) watcher->NodeChanged(newChain);
}

void SceneNode::Watch(Watcher& watcher) {
    watcher._next = _watchers;
    _watchers = &watcher;
}

void SceneNode::StopWatching(Watcher& watcher) {
    for (Watcher** link = &_watchers; *link; link = &(*link)->_next)
        if (*link == &watcher) {
            *link = watcher._next;
            watcher._next = nullptr;
            return;
        }
}

void SceneNode::SetPosition(glm::vec3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

glm::quat SceneNode::Rotation() const {
    if (!_parent) return _localRotation;
    // Kept like the world matrix: the trigger volumes ask for their nodes' turn every step.
    return Keep(_worldRotation, [this] { return _parent->Rotation() * _localRotation; });
}

void SceneNode::SetRotation(glm::quat q) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

glm::vec3 SceneNode::LossyScale() const {
    if (!_parent) return _localScale;
    // Kept too: every moving volume is scaled by it each step it moved.
    return Keep(_worldScale, [this] { return _parent->LossyScale() * _localScale; });
}

glm::mat4 SceneNode::LocalToWorld() const {
    return World();
}

const glm::mat4& SceneNode::World() const {
    // Comparing stamps is far cheaper than multiplying the chain's matrices, which a node that did
    // not move (a prisoner's target point, a line's head) is asked for every step.
    return Keep(_world, [this] {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        return _parent ? _parent->World() * local : local;
    });
}

glm::mat4 SceneNode::WorldToLocal() const {
    return WorldInverse();
}

const glm::mat4& SceneNode::WorldInverse() const {
    // Kept as well: placing a child in world space (an agent's node each step) goes through it.
    return Keep(_worldInverse, [this] { return glm::inverse(World()); });
}

glm::vec3 SceneNode::TransformPoint(glm::vec3 local) const {
    return glm::vec3(World() * glm::vec4(local, 1));
}

glm::vec3 SceneNode::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldInverse() * glm::vec4(world, 1));
}

void SceneNode::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 f = target - Position();
    if (glm::dot(f, f) < 1e-12f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
    if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void SceneNode::Rotate(glm::vec3 eulerDegrees) {
    SetLocalRotation(_localRotation * QuatFromEuler(eulerDegrees));
}

void SceneNode::AttachTo(SceneNode* parent) {
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    Stamp(NextStamp(), true);
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw InvalidOperationError("a node cannot become a child of itself or of its own descendant");
    Object().OwnerScene().Reparent(*this, parent, keepWorld);
}

std::size_t SceneNode::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : Object().OwnerScene().RootNodes();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneNode::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent ? _parent->_children : Object().OwnerScene().MutableRootNodes();
    std::erase(siblings, this);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    Object().OwnerScene().Moved(*this);
}

bool SceneNode::IsChildOf(const SceneNode& ancestor) const {
    for (auto* p = _parent; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

SceneNode* SceneNode::Find(std::string_view path) const {
    const SceneNode* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const SceneNode* next = nullptr;
        for (auto* c : node->_children)
            if (c->Object().Name() == name) {
                next = c;
                break;
            }
        node = next;
    }
    return const_cast<SceneNode*>(node);
}

glm::quat SceneNode::QuatFromEuler(glm::vec3 d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}
}  // namespace

glm::vec3 SceneNode::EulerFromQuat(glm::quat q) {
    // The rotation is Ry * Rx * Rz; read the angles back from its matrix (m[column][row]).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the Y and Z turns are about the same axis; keep it in Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace Engine
