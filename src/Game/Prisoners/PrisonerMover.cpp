#include "Game/Prisoners/PrisonerMover.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/SceneObject.h"

namespace {

// The crowd stops an agent without a stopping distance within about a centimetre; a few
// centimetres count as there.
constexpr float ArrivalTolerance = 0.05f;
// A target that moved less than this since the last plan keeps its path: a standing line plans
// nothing, a walking one re-plans each physics step.
constexpr float ReplanDistance = 0.01f;

}  // namespace

void PrisonerMover::Reflect(Engine::Reflector& r) {
    r.Field("_suits", _suits);
    r.Field("_angryEffect", _angryEffect);
    r.Field("_poofEffect", _poofEffect);
}

void PrisonerMover::Awake() {
    Prisoner::Awake();
    // The prisoner faces its look target itself; the agent must not turn it towards its walk.
    if (Engine::NavAgent* agent = Agent()) agent->SetUpdateRotation(false);
}

void PrisonerMover::SetTarget(Engine::SceneObject& target, glm::vec3 offset, Engine::SceneNode* lookTarget) {
    _nextPoint = &target;
    _targetPoint = offset;
    _lookTarget = lookTarget ? lookTarget : &target.Node();
    _destinationCurrent = false;
    _faced = false;
}

glm::vec3 PrisonerMover::WantedPosition() const {
    return _nextPoint->Node().Position() + _targetPoint;
}

void PrisonerMover::FixedUpdate() {
    if (_nextPoint) {
        FollowTarget();
        FaceLookTarget();
    }
    Prisoner::FixedUpdate();
}

void PrisonerMover::FollowTarget() {
    Engine::NavAgent* agent = Agent();
    if (agent == nullptr) return;
    // Not moved (nor anything above it) since it was last looked at: the wanted position is the
    // very same bits, and it was then found close enough to the plan (or planned for).
    const std::uint64_t stamp = _nextPoint->Node().WorldStamp();
    if (_destinationCurrent && stamp == _followedStamp) return;
    const glm::vec3 wanted = WantedPosition();
    _followedStamp = stamp;
    if (_destinationCurrent && glm::distance(wanted, _plannedFor) < ReplanDistance) return;
    _destinationCurrent = agent->SetDestination(wanted);
    if (_destinationCurrent) _plannedFor = wanted;
}

void PrisonerMover::FaceLookTarget() {
    Engine::SceneNode* look = _lookTarget.Get();
    if (look == nullptr) return;
    Engine::SceneNode& body = Node();
    // Neither moved (nor did anything above them) since the last turn: it would set the very
    // rotation it set then. Most prisoners stand in a line facing its next place.
    if (_faced && body.WorldStamp() == _facedBodyStamp && look->WorldStamp() == _facedLookStamp) return;
    glm::vec3 towards = look->Position() - body.Position();
    towards.y = 0.0f;
    // +Z is forward and +Y up, so the look rotation is the left-handed one.
    if (glm::length(towards) >= 1e-4f)
        body.SetRotation(glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0.0f, 1.0f, 0.0f)));
    _faced = true;
    _facedBodyStamp = body.WorldStamp();
    _facedLookStamp = look->WorldStamp();
}

bool PrisonerMover::PathEnded() const {
    const Engine::NavAgent* agent = Agent();
    if (!_nextPoint || !_destinationCurrent || agent == nullptr || !agent->IsOnNavMesh()) return false;
    if (agent->PathStatus() == Engine::NavPathStatus::Invalid) return false;
    return agent->RemainingDistance() <= std::max(agent->StoppingDistance(), ArrivalTolerance);
}

void PrisonerMover::SetSuit(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(_suits.size()))
        if (Engine::SceneObject* suit = _suits[static_cast<std::size_t>(index)].Get()) suit->SetActive(on);
}

bool PrisonerMover::SuitOn(int index) const {
    if (index < 0 || index >= static_cast<int>(_suits.size())) return false;
    const Engine::SceneObject* suit = _suits[static_cast<std::size_t>(index)].Get();
    return suit && suit->ActiveSelf();
}

void PrisonerMover::Poof() {
    if (Engine::ParticleEffect* poof = _poofEffect.Get()) poof->Play();
}

void PrisonerMover::EnableDirtySuit() {
    SetSuit(DirtySuit, true);
    SetSuit(CleanSuit, false);
    SetSuit(PrisonUniform, false);
}

void PrisonerMover::EnableWashedSuit() {
    SetSuit(PrisonUniform, false);
    SetSuit(DirtySuit, false);
    SetSuit(CleanSuit, true);
    Poof();
}

void PrisonerMover::EnableSuit() {
    SetSuit(CleanSuit, false);
    SetSuit(PrisonUniform, true);
    Poof();
}

PrisonerMover::Outfit PrisonerMover::CurrentOutfit() const {
    if (SuitOn(PrisonUniform)) return Outfit::Uniform;
    if (SuitOn(CleanSuit)) return Outfit::Clean;
    if (SuitOn(DirtySuit)) return Outfit::Dirty;
    return Outfit::None;
}

void PrisonerMover::ChangeAngryAnimation(bool value) {
    _isAngry = value;
    if (Engine::AnimationController* animator = _animator.Get()) animator->SetBool(IsAngryAnimation, value);
    if (Engine::ParticleEffect* effect = _angryEffect.Get()) effect->Object().SetActive(value);
}

void PrisonerMover::ChangePriority(int value) {
    if (Engine::NavAgent* agent = Agent()) agent->SetAvoidancePriority(value);
}
