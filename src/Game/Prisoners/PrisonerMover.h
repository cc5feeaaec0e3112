#pragma once
// The prisoner of the main pipeline. Queues, stations and cells drive it only through this
// component: where to walk, whether it has arrived, its outfit, its angry look, its avoidance
// priority and its seated flag. It makes no decisions of its own.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Visual/ParticleEffect.h"
#include "Game/Prisoners/Prisoner.h"

class PrisonerMover final : public Prisoner {
public:
    static constexpr const char* TypeName = "PrisonerMover";

    /// What the prisoner wears, as the outfits show it; the uniform covers the others.
    enum class Outfit { None, Dirty, Clean, Uniform };

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void FixedUpdate() override;

    /// Walks to `target`'s position plus `offset` (following it while it moves), facing
    /// `lookTarget`, or the target itself when none is given.
    void SetTarget(Engine::SceneObject& target, glm::vec3 offset, Engine::SceneNode* lookTarget = nullptr);
    /// Arrived at the current target: the agent walks towards the current target (not one it had
    /// before), and is within its stopping distance of it.
    bool PathEnded() const;

    /// Dirty outfit on, the others off.
    void EnableDirtySuit();
    /// Clean outfit on, the others off, with a poof.
    void EnableWashedSuit();
    /// Uniform on over whatever is worn, clean outfit off, with a poof.
    void EnableSuit();
    /// The "IsAngry" animation parameter and the angry effect's object.
    void ChangeAngryAnimation(bool value);
    /// The agent's avoidance priority (lower has precedence; a line gives its head 1).
    void ChangePriority(int value);
    void ChangeStateSitting(bool value) { _isSittingInCell = value; }

    bool IsSittingInCell() const { return _isSittingInCell; }
    Engine::SceneObject* NextPoint() const { return _nextPoint.Get(); }
    glm::vec3 TargetOffset() const { return _targetPoint; }
    bool IsAngry() const { return _isAngry; }
    Outfit CurrentOutfit() const;

    static constexpr int DirtySuit = 0;
    static constexpr int CleanSuit = 1;
    static constexpr int PrisonUniform = 2;

private:
    void SetSuit(int index, bool on);
    bool SuitOn(int index) const;
    void Poof();
    glm::vec3 WantedPosition() const;
    void FollowTarget();
    void FaceLookTarget();

    std::vector<Engine::Ref<Engine::SceneObject>> _suits;
    Engine::Ref<Engine::ParticleEffect> _angryEffect;
    Engine::Ref<Engine::ParticleEffect> _poofEffect;
    Engine::Ref<Engine::SceneObject> _nextPoint;
    glm::vec3 _targetPoint{0.0f};
    Engine::Ref<Engine::SceneNode> _lookTarget;
    bool _isSittingInCell = false;
    bool _isAngry = false;

    /// The agent's destination was planned for the current target, at `_plannedFor`. Cleared by
    /// `SetTarget`, so a prisoner is never taken as arrived at a target it has not yet set out for.
    bool _destinationCurrent = false;
    glm::vec3 _plannedFor{0.0f};
    /// The target's world stamp when its position was last held against `_plannedFor` (see
    /// SceneNode::WorldStamp); meaningful while `_destinationCurrent`.
    std::uint64_t _followedStamp = 0;
    /// The world stamps of the prisoner and of its look target when it last turned to face it
    /// (see SceneNode::WorldStamp); cleared by `SetTarget`.
    bool _faced = false;
    std::uint64_t _facedBodyStamp = 0;
    std::uint64_t _facedLookStamp = 0;
};
