#pragma once
// A prisoner of the second map: the player takes it along by standing next to it, and from then on
// it follows its carrier.
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/Prisoner.h"

/// Once `_targetPosition` names a carrier (set when the carrier takes it), each physics step the
/// agent walks towards the carrier and stops at its stopping distance (the follow distance the take
/// set), so the prisoner trails its carrier wherever it goes.
class PrisonerMap2 : public Prisoner {
public:
    static constexpr const char* TypeName = "PrisonerMap2";

    void FixedUpdate() override;
    void SetPosition(Engine::SceneNode* target) { _targetPosition = target; }
    Engine::SceneNode* TargetPosition() const { return _targetPosition.Get(); }

private:
    Engine::Ref<Engine::SceneNode> _targetPosition;
    glm::vec3 _plannedFor{0.0f};
    bool _planned = false;
};
