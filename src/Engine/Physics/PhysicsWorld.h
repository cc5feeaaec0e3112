#pragma once
// The physics of one scene (`scene.System<PhysicsWorld>()`): it moves the rigid bodies and reports
// overlapping volumes. Volumes and bodies join while they are active and enabled.
//
// Each physics step, after FixedUpdate, the tasks waiting for the step and the systems that move
// things (navigation, ordered below `StepOrder`):
//   1. bodies fall and come to rest (see RigidBody);
//   2. overlaps are found, with nothing called back yet;
//   3. the reports are handed out: exits, then enters, then stays, each in the order the volumes
//      were switched on. Every active, enabled component of each object of a pair hears of the
//      other volume.
//
// A volume that stands (does not move, see below) is placed once and again only when its node, an
// ancestor or its settings change: the node and the volume tell the world so as it happens, so a
// yard of still zones costs nothing per step. A moving volume is placed again in each step its node moved,
// after the bodies fell; only the pairs of the volumes that moved are tested again, the others keep what they
// were.
//
// Pair rules. Two volumes are tested when at least one is a trigger and at least one moves. A
// volume moves when its object or an ancestor carries a RigidBody or was declared a mover with
// AddMover (a navigation agent declares its object so). A pair no longer tested counts as apart.
//
// Reports and changes made while they are handed out: a volume switched off, deactivated or
// destroyed drops its overlaps without an exit, and its pending enter and stay reports are not
// handed out; switched on again inside, it enters afresh. An exit found in the step is handed out
// even if a receiver switched a volume of it off meanwhile: the receiver checks what it needs.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSystem.h"
#include "Engine/Physics/WorldShape.h"
#include "Engine/Physics/detail/BodySettling.h"
#include "Engine/Physics/detail/OverlapFinder.h"

namespace Engine {

class SceneObject;
struct ComponentType;
class Volume;
class RigidBody;

class PhysicsWorld : public SceneSystem {
public:
    /// The ground every body comes to rest on at the latest.
    static constexpr float FloorHeight = 0.0f;
    /// After the systems that move agents in the step, so overlaps see where they went.
    static constexpr int StepOrder = 100;
    static constexpr float DefaultCellSize = 4.0f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    int Order() const override { return StepOrder; }
    void PhysicsStep(float dt) override;

    /// (0, -9.81, 0) unless set.
    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(glm::vec3 gravity) { _gravity = gravity; }
    /// The broad phase's cell edge in metres: about the size of the common volume. Must be above 0.
    float CellSize() const { return _cellSize; }
    void SetCellSize(float size);

    /// Declares that `object` moves (a navigation agent's object): its volumes and those of its
    /// descendants take part in overlap pairs as moving ones. Calls are counted; each AddMover is
    /// undone by one RemoveMover, which the declaring component makes in its OnDisable.
    void AddMover(SceneObject& object);
    void RemoveMover(SceneObject& object);
    bool IsMoving(const Volume& volume) const;

    /// The volumes switched on, for drawing.
    const std::vector<Volume*>& Volumes() const { return _volumes; }
    /// Pairs overlapping after the last step (less those dropped since).
    std::size_t OverlapCount() const { return _overlaps.size() - _dropped; }

private:
    friend class Volume;
    friend class RigidBody;

    enum class ReportKind { Enter, Stay, Exit };
    struct Motion {
        RigidBody* body = nullptr;
        int movers = 0;
    };
    // An overlap dropped because a volume of it was switched off keeps its place in the list, with
    // no volumes, until the next step: the enter and stay reports being handed out point into it.
    struct Overlap {
        std::uint64_t key;  // lower proxy id in the high half
        Volume* a;
        Volume* b;
        bool Dropped() const { return a == nullptr; }
    };
    // What a volume was last placed with; equal again, the standing volume need not be placed anew.
    struct ShapeSettings {
        VolumeShape shape;
        glm::vec3 centre, size;
        float radius, height;
        bool trigger;
        bool operator==(const ShapeSettings&) const = default;
    };
    struct Placement {
        bool classed = false;  // false until the first step that sees the volume
        bool marked = false;   // its node, chain or settings changed since the last step
        bool moved = false;    // a moving volume whose node changed since the last search, listed
        bool moving = false;
        RigidBody* owner = nullptr;        // the nearest body up the hierarchy
        std::uint64_t nodeStamp = 0;       // a standing volume's world stamp when it was placed
        std::uint64_t hierarchyStamp = 0;  // the node's hierarchy stamp when it was classed
        std::uint64_t shapeStamp = 0;      // a moving volume's stamp when its shape was last placed
        std::uint64_t motion = 0;          // the motion generation it was classed in
        ShapeSettings settings{};
    };
    // An exit goes to a volume even if it was switched off meanwhile, as long as it exists.
    struct ExitReport {
        Ref<Volume> a, b;
    };

    void Add(Volume& volume);
    void Remove(Volume& volume);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void ForgetIfIdle(const SceneObject& object);
    void MotionChanged() { ++_motionGeneration; }
    static bool Hears(const ComponentType& type, ReportKind kind);
    static bool AnyHears(const SceneObject& object, ReportKind kind);

    /// Notes that the volume's settings, node or chain may have changed since the last step.
    void Mark(const Volume& volume);
    void NodeChanged(const Volume& volume, bool newChain);
    void Classify(const Volume& volume, Placement& placement) const;
    static ShapeSettings SettingsOf(const Volume& volume);
    /// Classes every volume whose hierarchy, settings or movers changed, and places those that stand.
    void PlaceStanding();
    void Place(std::uint32_t slot);
    /// A moving volume's proxy holds its shape where it stands now: it was placed with its node's
    /// present world stamp, and not set again since.
    bool Placed(const Volume& volume, const Placement& placement, std::uint32_t slot) const;
    /// Gives a moving volume's proxy its shape where it stands now.
    void PlaceMoving(std::uint32_t slot);
    void MoveBodies(float dt);
    /// Lists the standing supports as they are now.
    void ListStandingSupports();
    /// Fills `_current` with the pairs overlapping now, sorted by key.
    void FindOverlaps();
    /// Lists the reports of the step, from the overlaps of the last step and `_current`.
    void Compare();
    void HandOut();
    /// Hands the report of `kind` to the components of `receiver`'s object for as long as `due()`
    /// holds; `receiver()` and `other()` give the volumes afresh after every call.
    template <typename Due, typename Receiver, typename Other>
    void Deliver(ReportKind kind, Due&& due, Receiver&& receiver, Other&& other);

    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    float _cellSize = DefaultCellSize;
    std::vector<Volume*> _volumes;
    std::vector<Placement> _placements;   // by volume slot
    std::vector<std::uint32_t> _marked;   // the slots of the marked placements (some twice)
    std::vector<std::uint32_t> _moved;    // the slots of the moved placements (some twice)
    std::uint64_t _placedMotion = 0;      // the motion generation of the last step
    std::uint64_t _motionGeneration = 1;  // counts changes of bodies and movers
    std::vector<RigidBody*> _bodies;      // in the order they were switched on
    std::unordered_map<const SceneObject*, Motion> _motion;
    std::vector<Overlap> _overlaps;  // sorted by key
    std::size_t _dropped = 0;        // overlaps dropped since the last step
    std::vector<Overlap> _current;   // the step's overlaps, until they replace _overlaps
    std::vector<ExitReport> _exits;
    std::vector<std::uint32_t> _enters, _stays;  // places in _overlaps, in key order
    std::uint32_t _nextProxyId = 1;
    Physics::OverlapFinder _finder;
    Physics::BodySettling _settling;
    // The solid volumes that stand, listed again only when a volume's proxy was placed or cleared.
    std::vector<Aabb> _standingSupports;
    bool _standingChanged = true;
    // The bodies' step's own, kept to save allocations.
    std::vector<Aabb> _movingSupports;
    struct BodyPart {
        std::uint32_t slot;
        std::size_t body;  // its place in the step's bodies
        Aabb bounds;
    };
    std::vector<BodyPart> _bodyParts;
    std::vector<Physics::SettlingBody> _settlingBodies;
    std::vector<RigidBody*> _falling;
};

}  // namespace Engine
