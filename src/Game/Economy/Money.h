#pragma once
// One bill of a money pile: dropped by a spawner, frozen where it lands, paid out once and flown
// into the player.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class RigidBody;
class Volume;
}  // namespace Engine

class MoneySpawner;

/// A bill. While it lies on its pile it is a physics body; once its pile pays it (`OnCollected`) it is
/// collected until its spawner places it again, flies into the player, and goes back inactive under
/// its pile's node. A bill laid out in the scene (no spawner, no pile node) stays under the player.
class Money final : public Engine::Component {
public:
    static constexpr const char* TypeName = "Money";
    /// Shortest and longest flight, seconds.
    static constexpr float MinDelay = 0.3f;
    static constexpr float MaxDelay = 0.55f;
    /// Uniform scale a bill shrinks to in flight.
    static constexpr float TargetScale = 0.5f;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    bool IsCollected() const { return _isCollected; }
    int Reward() const { return _reward; }
    /// Placed and not yet paid.
    bool IsLying() const { return !_isCollected && Object().ActiveSelf(); }
    /// Paid and not yet back: collected while its object is still switched on.
    bool IsFlying() const { return _isCollected && Object().ActiveSelf(); }

    /// Marks the bill collected and sends it flying into `target`.
    void OnCollected(Engine::SceneNode& target);
    /// Makes the body kinematic `delay` seconds from now, so the bill stays where it landed. The wait
    /// ends with the bill's object.
    void DisableRigidbody(float delay);

    void SetMoneySpawner(MoneySpawner* spawner);
    void SetConteiner(Engine::SceneNode* conteiner) { _moneyConteiner = conteiner; }
    void ChangeState(bool isCollected) { _isCollected = isCollected; }

private:
    Engine::Task Freeze(float delay);
    void SetPhysicsEnabled(bool enabled);
    void ReturnToPile();

    int _reward = 1;
    Engine::Ref<Engine::SceneNode> _moneyConteiner;
    Engine::Ref<MoneySpawner> _moneySpawner;
    bool _isCollected = false;
    Engine::Ref<Engine::Volume> _collider;
    Engine::Ref<Engine::RigidBody> _body;
};
