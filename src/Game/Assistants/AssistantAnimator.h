#pragma once
// Drives an assistant's animation: a greeting while it stands idle facing the player, the walk
// speed, and the start of work.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class AnimationController;
class NavAgent;
}  // namespace Engine
class Assistant;

/// Idle, the assistant turns to face the player every frame. Its hire ends that for good, whatever
/// order the first frame's start-ups come in: an assistant hired before this driver's first frame
/// (a purchase replayed at load) never greets and never turns back to the player.
class AssistantAnimator : public Engine::Component {
public:
    static constexpr const char* TypeName = "AssistantAnimator";
    static constexpr const char* Speed = "Speed";
    static constexpr const char* IsStandingGreeting = "IsStandingGreeting";
    static constexpr const char* IsMoving = "IsMoving";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool IsLookingAtPlayer() const { return _isLookAt; }

private:
    void OnHired();

    Engine::Ref<Engine::AnimationController> _animator;
    Engine::Ref<Assistant> _assistant;
    Engine::Ref<Engine::NavAgent> _agent;
    bool _isLookAt = false;
    Engine::Subscription _hired;
};
