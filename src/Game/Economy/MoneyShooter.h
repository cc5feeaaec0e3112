#pragma once
// Throws copies of a template object on a ballistic arc that lands on a target.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

/// Launches a copy of `_template` from its launch point at `_angleInDegrees` above the horizontal,
/// fast enough to land on the target's node under the physics world's gravity, and destroys the
/// copy `_delayDestroy` seconds later.
class MoneyShooter : public Engine::Component {
public:
    static constexpr const char* TypeName = "MoneyShooter";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void Start() override;

    /// The copy launched, or null when the shooter has nothing to launch or no arc reaches the target.
    Engine::SceneObject* Shoot(Engine::SceneNode& target);
    /// The launch speed that lands on a point `distance` away horizontally and `height` higher,
    /// thrown at `angleDegrees` under the vertical gravity `g`; 0 when no throw at that angle gets there.
    static float LaunchSpeed(float distance, float height, float angleDegrees, float g);

private:
    Engine::Task DestroyLater(Engine::Ref<Engine::SceneObject> copy);

    Engine::Ref<Engine::SceneObject> _template;
    Engine::Ref<Engine::SceneNode> _launchPoint;
    float _angleInDegrees = 45.0f;
    float _delayDestroy = 1.0f;
    float g = -9.81f;
};
