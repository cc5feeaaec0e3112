#pragma once
// The guide arrow that travels above the player and points at what the map-wide tutorial shows.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class UiGroup;
}
class GUIRotator;
class GlobalTutorial;

/// Shown on `PointerShown` (fades in, then grows past its size and settles at 2), hidden on
/// `PointerHidden` (shrinks to nothing, then fades out), and hidden by itself while the player is
/// within `_hiddenDistance` of the target (measured along the floor: arrows float above what they
/// mark), shown again when the player walks away. One animation at a time: a new one stops the last.
class PlayersGUI : public Engine::Component {
public:
    static constexpr const char* TypeName = "PlayersGUI";
    static constexpr float ScaleSize = 2.2f;
    static constexpr float RestSize = 2.0f;
    static constexpr float FadeDuration = 0.1f;
    static constexpr float ScaleDuration = 0.2f;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool IsArrowEnabled() const { return _isArrowEnabled; }
    Engine::SceneNode* Target() const { return _target.Get(); }

private:
    void OnPointerShown(Engine::SceneNode* target);
    void OnPointerHidden();
    void EnableArrow();
    void DisableArrow();
    float DistanceToTarget() const;

    Engine::Ref<GlobalTutorial> _globalTutorial;
    Engine::Ref<Engine::UiGroup> _arrow;
    Engine::Ref<GUIRotator> _gUIRotator;
    Engine::Ref<Engine::SceneNode> _objectForFollow;
    glm::vec3 _followOffset{0.0f, 0.7f, 0.0f};
    float _hiddenDistance = 1.0f;
    float _delayStart = 0.05f;

    Engine::Ref<Engine::SceneNode> _target;
    bool _isArrowEnabled = false;
    Engine::Tween _animation;
    Engine::Subscription _shown, _hidden;
};
