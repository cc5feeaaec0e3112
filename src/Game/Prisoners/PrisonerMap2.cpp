#include "Game/Prisoners/PrisonerMap2.h"

#include <glm/geometric.hpp>

namespace {

// A carrier that moved less than this since the last plan keeps the prisoner's path.
constexpr float ReplanDistance = 0.05f;

}  // namespace

void PrisonerMap2::FixedUpdate() {
    Engine::NavAgent* agent = Agent();
    if (const Engine::SceneNode* carrier = _targetPosition.Get(); carrier && agent) {
        const glm::vec3 at = carrier->Position();
        if (!_planned || glm::distance(at, _plannedFor) >= ReplanDistance) {
            _planned = agent->SetDestination(at);
            if (_planned) _plannedFor = at;
        }
    }
    Prisoner::FixedUpdate();
}
