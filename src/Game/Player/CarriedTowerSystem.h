#pragma once
// Steps the carried towers of a scene in each physics step, after the navigation agents walked.
#include <vector>

#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSystem.h"

class PhysStackHolder;

/// Holds the enabled `PhysStackHolder`s and places their towers once per physics step. A holder's
/// FixedUpdate would run before the agents move their bodies in the same step, so the tower's base
/// would trail the hands by one step of walking; here it is placed where the step left the hands,
/// before the physics world looks for overlaps.
class CarriedTowerSystem : public Engine::SceneSystem {
public:
    static constexpr int StepOrder = Engine::NavigationSystem::StepOrder + 1;

    explicit CarriedTowerSystem(Engine::Scene& scene) : SceneSystem(scene) {}

    int Order() const override { return StepOrder; }
    void PhysicsStep(float dt) override;

    void Add(PhysStackHolder& holder);
    void Remove(PhysStackHolder& holder);

private:
    std::vector<Engine::Ref<PhysStackHolder>> _holders;
};
