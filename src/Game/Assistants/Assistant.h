#pragma once
// A hired worker: shown beside its buy zone, idle and greeting until it is hired, then at work. The
// two kinds (StackingAssistent, ControlAssistant) say what the work is.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace Engine {
class NavAgent;
class SceneNode;
}  // namespace Engine
namespace Brenvik::IdleGame {
class AssistantBuyZone;
class PlayerStackPresenter;
}  // namespace Brenvik::IdleGame
class PlayerMovement;

/// The common part of both kinds. An assistant is hired once: when its buy zone unlocks (paid, or
/// found paid at load), or when a hiring station or the assistants shop hires it directly. It
/// checks its zone when it is switched on as well, so an assistant activated after its zone replayed
/// its purchase still goes to work.
class Assistant : public Engine::Component {
public:
    /// Raised once, when the assistant is hired and its work begins.
    Engine::Event<> Hired;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    PlayerMovement* Player() const { return _player.Get(); }
    Brenvik::IdleGame::AssistantBuyZone* BuyZone() const { return _buyZone.Get(); }
    Brenvik::IdleGame::PlayerStackPresenter* StackPresenter() const { return _stackPresenter.Get(); }
    Engine::NavAgent* Agent() const { return _agent.Get(); }
    float Speed() const { return _speed; }
    int Capacity() const;
    Engine::SceneNode* TargetTransform() const { return _targetTransform.Get(); }
    bool IsHired() const { return _hired; }

    void ChangeSpeed(float targetSpeed);
    void ChangeCapacity(int target);
    void ChangeTargetTransform(Engine::SceneNode* target) { _targetTransform = target; }
    /// Sends the assistant's agent to `position`.
    void Move(glm::vec3 position);
    /// Hires the assistant: its work begins (once; later calls do nothing).
    void Hire();

protected:
    /// What the kind does when it is hired.
    virtual void OnHired() = 0;
    /// How many times `Move` was called: a kind's own delayed walk gives way to an order given since.
    int MoveCount() const { return _moveCount; }

private:
    float _speed = 3.5f;
    Engine::Ref<Brenvik::IdleGame::AssistantBuyZone> _buyZone;
    Engine::Ref<PlayerMovement> _player;
    Engine::Ref<Engine::NavAgent> _agent;
    Engine::Ref<Brenvik::IdleGame::PlayerStackPresenter> _stackPresenter;
    Engine::Ref<Engine::SceneNode> _targetTransform;
    bool _hired = false;
    int _moveCount = 0;
    Engine::Subscription _unlocked;
};
