#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

#include "Engine/Core/ComponentType.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameCall.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Physics/detail/BodySettling.h"

namespace Engine {

namespace {

bool Involves(std::uint64_t key, std::uint32_t id) {
    return (key >> 32) == id || (key & 0xffffffffu) == id;
}

// A volume being destroyed is gone for the physics already, though it waits for the frame's end.
bool Present(const Volume& v) {
    return !v.IsDestroying();
}

}  // namespace

bool PhysicsWorld::Hears(const ComponentType& type, ReportKind kind) {
    // A component that keeps Component's own empty hook has nothing to hear.
    switch (kind) {
        case ReportKind::Enter:
            return type.volumeEnter;
        case ReportKind::Stay:
            return type.volumeStay;
        case ReportKind::Exit:
            return type.volumeExit;
    }
    return true;
}

bool PhysicsWorld::AnyHears(const SceneObject& object, ReportKind kind) {
    const SceneObject::VolumeHearers& hearing = object.VolumeHearing();
    switch (kind) {
        case ReportKind::Enter:
            return hearing.enter > 0;
        case ReportKind::Stay:
            return hearing.stay > 0;
        case ReportKind::Exit:
            return hearing.exit > 0;
    }
    return true;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene) {
    _finder.SetCellSize(_cellSize);
}

PhysicsWorld::~PhysicsWorld() {
    for (Volume* volume : _volumes) {
        volume->Node().StopWatching(volume->_watch);
        volume->_world = nullptr;
    }
}

void PhysicsWorld::SetCellSize(float size) {
    if (!(size > 0.0f)) throw ArgumentOutOfRangeError("size", "the cell size must be above 0");
    _cellSize = size;
    _finder.SetCellSize(size);
}

void PhysicsWorld::Add(Volume& volume) {
    if (volume._proxyId != 0) return;
    volume._slot = _volumes.size();
    volume._proxyId = _nextProxyId++;
    if (_nextProxyId == 0) _nextProxyId = 1;
    _volumes.push_back(&volume);
    _placements.emplace_back();
    volume._world = this;
    volume.Node().Watch(volume._watch);
    Mark(volume);
}

void PhysicsWorld::Remove(Volume& volume) {
    if (volume._proxyId == 0) return;
    _standingChanged = true;  // it may have been a standing support
    // The last volume takes the freed slot, its placement and its proxy with it.
    const auto slot = static_cast<std::uint32_t>(volume._slot);
    const auto lastSlot = static_cast<std::uint32_t>(_volumes.size() - 1);
    Volume* last = _volumes.back();
    _volumes[slot] = last;
    last->_slot = slot;
    _volumes.pop_back();
    _placements[slot] = _placements[lastSlot];
    _placements.pop_back();
    if (slot != lastSlot && _placements[slot].marked) _marked.push_back(slot);
    if (slot != lastSlot && _placements[slot].moved) _moved.push_back(slot);
    volume.Node().StopWatching(volume._watch);
    volume._world = nullptr;
    _finder.Clear(slot);
    if (slot != lastSlot && _finder.Has(lastSlot)) {
        Physics::OverlapProxy proxy = _finder.Proxy(lastSlot);
        _finder.Clear(lastSlot);
        _finder.Set(slot, proxy);
    }
    std::uint32_t id = volume._proxyId;
    volume._proxyId = 0;
    for (Overlap& o : _overlaps)
        if (!o.Dropped() && Involves(o.key, id)) {
            o.a = o.b = nullptr;
            ++_dropped;
        }
}

void PhysicsWorld::Add(RigidBody& body) {
    Motion& motion = _motion[&body.Object()];
    if (motion.body) return;  // one body per object: a second one stays out of the simulation
    motion.body = &body;
    _bodies.push_back(&body);
    MotionChanged();
}

void PhysicsWorld::Remove(RigidBody& body) {
    auto it = _motion.find(&body.Object());
    if (it == _motion.end() || it->second.body != &body) return;
    it->second.body = nullptr;
    std::erase(_bodies, &body);
    ForgetIfIdle(body.Object());
    MotionChanged();
}

void PhysicsWorld::AddMover(SceneObject& object) {
    ++_motion[&object].movers;
    MotionChanged();
}

void PhysicsWorld::RemoveMover(SceneObject& object) {
    auto it = _motion.find(&object);
    if (it == _motion.end() || it->second.movers == 0)
        throw InvalidOperationError("RemoveMover without a matching AddMover");
    --it->second.movers;
    ForgetIfIdle(object);
    MotionChanged();
}

void PhysicsWorld::ForgetIfIdle(const SceneObject& object) {
    auto it = _motion.find(&object);
    if (it != _motion.end() && !it->second.body && it->second.movers == 0) _motion.erase(it);
}

void PhysicsWorld::Mark(const Volume& volume) {
    Placement& placement = _placements[volume._slot];
    if (placement.marked) return;
    placement.marked = true;
    _marked.push_back(static_cast<std::uint32_t>(volume._slot));
}

void PhysicsWorld::NodeChanged(const Volume& volume, bool newChain) {
    // A moving volume that moved is placed by the overlap search; only a new chain may change its class.
    Placement& placement = _placements[volume._slot];
    if (newChain || !placement.moving) Mark(volume);
    if (placement.moving && !placement.moved) {
        placement.moved = true;
        _moved.push_back(static_cast<std::uint32_t>(volume._slot));
    }
}

void PhysicsWorld::Classify(const Volume& volume, Placement& placement) const {
    placement.moving = false;
    placement.owner = nullptr;
    if (_motion.empty()) return;
    for (const SceneNode* n = &volume.Node(); n; n = n->Parent()) {
        auto it = _motion.find(&n->Object());
        if (it == _motion.end()) continue;
        if (it->second.movers > 0) placement.moving = true;
        if (it->second.body) {
            placement.moving = true;
            placement.owner = it->second.body;
            return;
        }
    }
}

bool PhysicsWorld::IsMoving(const Volume& volume) const {
    Placement placement;
    Classify(volume, placement);
    return placement.moving;
}

PhysicsWorld::ShapeSettings PhysicsWorld::SettingsOf(const Volume& v) {
    return {v._shape, v._centre, v._size, v._radius, v._height, v._isTrigger};
}

void PhysicsWorld::PhysicsStep(float dt) {
    PlaceStanding();
    MoveBodies(dt);
    FindOverlaps();
    Compare();
    _overlaps.swap(_current);
    _dropped = 0;
    HandOut();
}

void PhysicsWorld::PlaceStanding() {
    // Only the marked volumes can need placing, unless the movers changed (any volume may have
    // changed class) or something waits to be destroyed (its volumes leave the pairs at once).
    if (_placedMotion != _motionGeneration || GetScene().DestroyPending()) {
        _placedMotion = _motionGeneration;
        for (std::uint32_t slot = 0; slot < _volumes.size(); ++slot) {
            _placements[slot].marked = false;
            Place(slot);
        }
    } else {
        std::sort(_marked.begin(), _marked.end());  // in slot order, as the pass over them all
        for (std::uint32_t slot : _marked)
            if (slot < _placements.size() && _placements[slot].marked) {
                _placements[slot].marked = false;
                Place(slot);
            }
    }
    _marked.clear();
}

void PhysicsWorld::Place(std::uint32_t slot) {
    const Volume& volume = *_volumes[slot];
    Placement& placement = _placements[slot];
    if (!Present(volume)) {
        _standingChanged = true;
        _finder.Clear(slot);
        return;
    }
    const SceneNode& node = volume.Node();
    const ShapeSettings settings = SettingsOf(volume);
    if (!placement.classed || placement.motion != _motionGeneration ||
        placement.hierarchyStamp != node.HierarchyStamp() || placement.settings != settings) {
        placement.classed = true;
        placement.motion = _motionGeneration;
        placement.hierarchyStamp = node.HierarchyStamp();
        placement.settings = settings;
        Classify(volume, placement);
    } else if (placement.moving || placement.nodeStamp == node.WorldStamp()) {
        return;  // a moving volume that moved is placed after the bodies have moved
    }
    placement.nodeStamp = node.WorldStamp();
    _standingChanged = true;  // a standing volume's proxy is a support (see ListStandingSupports)
    // A moving volume joins the moving list now and is placed after the bodies have moved.
    WorldShape shape = placement.moving ? WorldShape{} : volume.InWorld();
    _finder.Set(slot, {shape, shape.Bounds(), placement.moving, volume._isTrigger, volume._proxyId});
}

bool PhysicsWorld::Placed(const Volume& volume, const Placement& placement, std::uint32_t slot) const {
    // Set again since (its settings or class changed), a moving volume's proxy holds no shape yet.
    return volume.Node().WorldStamp() == placement.shapeStamp && !_finder.Changed(slot);
}

void PhysicsWorld::MoveBodies(float dt) {
    _settlingBodies.clear();
    _falling.clear();
    for (RigidBody* body : _bodies) {
        body->_resting = false;
        if (body->_isKinematic || body->IsDestroying()) continue;
        body->_stepIndex = _settlingBodies.size();
        glm::vec3 position = body->Node().Position();
        _settlingBodies.push_back({Aabb{position, position}, false, body->_velocity,
                                   body->_useGravity ? _gravity : glm::vec3(0.0f)});
        _falling.push_back(body);
    }
    if (_falling.empty()) return;

    if (_standingChanged) ListStandingSupports();
    // The moving volumes make the bodies' shapes and the supports that move, which may come in any
    // order: the settling takes the highest of them.
    _movingSupports.clear();
    _bodyParts.clear();
    for (std::uint32_t slot : _finder.Moving()) {
        // The proxy's flag is the volume's: setting it marks the volume, which is set again before the step.
        if (_finder.Proxy(slot).trigger) continue;
        const Volume& volume = *_volumes[slot];
        if (!Present(volume)) continue;
        const Placement& placement = _placements[slot];
        Aabb bounds = Placed(volume, placement, slot) ? _finder.Proxy(slot).bounds : volume.Bounds();
        RigidBody* owner = placement.owner;
        if (!owner || owner->_isKinematic || owner->IsDestroying())
            _movingSupports.push_back(bounds);
        else
            _bodyParts.push_back({slot, owner->_stepIndex, bounds});
    }
    // A body of several volumes gathers their bounds in slot order, as a pass over every volume did.
    std::sort(_bodyParts.begin(), _bodyParts.end(),
              [](const BodyPart& a, const BodyPart& b) { return a.slot < b.slot; });
    for (const BodyPart& part : _bodyParts) {
        Physics::SettlingBody& body = _settlingBodies[part.body];
        body.bounds = body.hasShape ? body.bounds.Union(part.bounds) : part.bounds;
        body.hasShape = true;
    }

    _settling.Settle(_settlingBodies, _standingSupports, _movingSupports, FloorHeight, dt, _cellSize);
    for (std::size_t i = 0; i < _falling.size(); ++i) {
        RigidBody& body = *_falling[i];
        const Physics::SettlingBody& result = _settlingBodies[i];
        body._velocity = result.velocity;
        body._resting = result.resting;
        body.Node().SetPosition(body.Node().Position() + result.offset);
    }
}

void PhysicsWorld::ListStandingSupports() {
    // A standing volume is placed only by Place, which notes each change of a proxy; it has no body
    // above it (a body makes its volumes move), so it is a support.
    _standingSupports.clear();
    for (std::uint32_t slot = 0; slot < _volumes.size(); ++slot) {
        const Volume& volume = *_volumes[slot];
        if (volume._isTrigger || !Present(volume) || _placements[slot].moving) continue;
        _standingSupports.push_back(_finder.Proxy(slot).bounds);
    }
    _standingChanged = false;
}

void PhysicsWorld::PlaceMoving(std::uint32_t slot) {
    const Volume& volume = *_volumes[slot];
    _placements[slot].shapeStamp = volume.Node().WorldStamp();
    WorldShape shape = volume.InWorld();
    _finder.Set(slot, {shape, volume.Bounds(), true, volume._isTrigger, volume._proxyId});
}

void PhysicsWorld::FindOverlaps() {
    // A moving volume that did not move since it was placed keeps its shape, and its pairs with
    // the others that did not move either. Only two kinds can have moved: those set again since the
    // last search (no shape yet, or handed another slot), and those whose node changed, which the
    // node's watch lists (a node's stamp changes only as it tells its watchers).
    for (std::uint32_t slot : _finder.ChangedIds())  // setting a changed proxy again lists nothing new
        if (_finder.Has(slot) && _finder.Proxy(slot).moving) PlaceMoving(slot);
    for (std::uint32_t slot : _moved) {
        if (slot >= _placements.size() || !_placements[slot].moved) continue;
        _placements[slot].moved = false;
        // One set again was placed just now.
        if (_finder.Has(slot) && _finder.Proxy(slot).moving && !_finder.Changed(slot) &&
            _volumes[slot]->Node().WorldStamp() != _placements[slot].shapeStamp)
            PlaceMoving(slot);
    }
    _moved.clear();
    // Each proxy is keyed by its volume's id: a pair's order is its key, its first the lower id.
    _finder.Find();
    _current.clear();
    for (const Physics::OverlapFinder::Pair& pair : _finder.Pairs())
        _current.push_back({pair.order, _volumes[pair.first], _volumes[pair.second]});
}

void PhysicsWorld::Compare() {
    _exits.clear();
    _enters.clear();
    _stays.clear();
    // The reports of the pairs found now are handed out from _overlaps, which _current becomes.
    std::size_t i = 0, j = 0;
    while (i < _overlaps.size() || j < _current.size()) {
        if (i < _overlaps.size() && _overlaps[i].Dropped()) {
            ++i;  // dropped meanwhile: gone without an exit, and new if found again
        } else if (j == _current.size() || (i < _overlaps.size() && _overlaps[i].key < _current[j].key)) {
            const Overlap& gone = _overlaps[i++];
            // A volume on its way out of the scene leaves without an exit, as a switched-off one does.
            if (Present(*gone.a) && Present(*gone.b)) _exits.push_back({gone.a, gone.b});
        } else if (i == _overlaps.size() || _current[j].key < _overlaps[i].key) {
            _enters.push_back(static_cast<std::uint32_t>(j++));
        } else {
            _stays.push_back(static_cast<std::uint32_t>(j++));
            ++i;
        }
    }
}

void PhysicsWorld::HandOut() {
    for (const ExitReport& r : _exits) {
        // Only the volumes' existence is checked: an exit found in the step is handed out even to
        // a volume switched off since.
        auto due = [&r] { return r.a && r.b; };
        auto a = [&r]() -> Volume& { return *r.a; };
        auto b = [&r]() -> Volume& { return *r.b; };
        Deliver(ReportKind::Exit, due, a, b);
        Deliver(ReportKind::Exit, due, b, a);
    }
    _exits.clear();
    for (ReportKind kind : {ReportKind::Enter, ReportKind::Stay}) {
        for (std::uint32_t at : kind == ReportKind::Enter ? _enters : _stays) {
            // Most figures stand in zones where neither side hears a thing: both deliveries would
            // return at once, and nothing runs between this check and theirs.
            const Overlap& listed = _overlaps[at];
            if (listed.Dropped() ||
                (!AnyHears(listed.a->Object(), kind) && !AnyHears(listed.b->Object(), kind)))
                continue;
            // A pair still listed has both its volumes switched on since it was found (switching
            // one off drops the pair), so both exist.
            auto due = [this, at] {
                const Overlap& o = _overlaps[at];
                return !o.Dropped() && Present(*o.a) && Present(*o.b);
            };
            auto a = [this, at]() -> Volume& { return *_overlaps[at].a; };
            auto b = [this, at]() -> Volume& { return *_overlaps[at].b; };
            Deliver(kind, due, a, b);
            Deliver(kind, due, b, a);
        }
    }
}

template <typename Due, typename Receiver, typename Other>
void PhysicsWorld::Deliver(ReportKind kind, Due&& due, Receiver&& receiver, Other&& other) {
    // Checked before every call, so again after each: any callback may switch off, deactivate or
    // destroy either side.
    if (!due() || !AnyHears(receiver().Object(), kind)) return;
    // Components added by a callback hear from the next report on.
    std::size_t count = receiver().Object().Components().size();
    for (std::size_t k = 0; k < count; ++k) {
        const auto& components = receiver().Object().Components();
        if (k >= components.size()) break;
        Component& c = *components[k];
        if (!Hears(c.Type(), kind) || !c.IsActiveAndEnabled() || c.IsDestroying()) continue;
        Volume& o = other();
        switch (kind) {
            case ReportKind::Enter:
                CallGameCode(c, "OnVolumeEnter", [&] { c.OnVolumeEnter(o); });
                break;
            case ReportKind::Stay:
                CallGameCode(c, "OnVolumeStay", [&] { c.OnVolumeStay(o); });
                break;
            case ReportKind::Exit:
                CallGameCode(c, "OnVolumeExit", [&] { c.OnVolumeExit(o); });
                break;
        }
        if (!due()) return;
    }
}

}  // namespace Engine
