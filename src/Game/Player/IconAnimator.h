#pragma once
// Pulses the shop icons that invite the first hire and the first speed upgrade, from the first
// visit of their room until that purchase.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Tween.h"

namespace Brenvik::IdleGame {
class AssistantsSavePresenter;
class PlayerSavePresenter;
class Trigger;
}  // namespace Brenvik::IdleGame
class AssistantsShop;
class UpgradesShop;

/// Entering the hiring room before any assistant is hired pulses the hire icon; entering the
/// upgrades room at speed level 0 pulses the speed icon. The matching purchase stops that pulse and
/// scales that icon back. Each icon has its own pulse and its own rest scale (taken when the
/// component is created), so one icon's purchase never stops or resizes the other.
class IconAnimator : public Engine::Component {
public:
    static constexpr const char* TypeName = "IconAnimator";
    static constexpr std::size_t SpeedIconNumber = 0;
    static constexpr std::size_t CountIconNumber = 1;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsPulsing(std::size_t icon) const { return icon < _tweens.size() && _tweens[icon].IsActive(); }

private:
    void OnEnterHRRoom();
    void OnEnterUPRoom();
    void Pulse(std::size_t icon);
    void Rest(std::size_t icon);
    Engine::SceneNode* Icon(std::size_t icon) const;

    float _targetScale = 0.2f;
    float _duration = 0.5f;
    Engine::Ref<Brenvik::IdleGame::AssistantsSavePresenter> _assistantsSave;
    Engine::Ref<Brenvik::IdleGame::PlayerSavePresenter> _playerSavePresenter;
    std::vector<Engine::Ref<Engine::SceneNode>> _icons;
    Engine::Ref<Brenvik::IdleGame::Trigger> _hrTrigger;
    Engine::Ref<Brenvik::IdleGame::Trigger> _upgradesTrigger;
    Engine::Ref<AssistantsShop> _assistantsShop;
    Engine::Ref<UpgradesShop> _upgradesShop;

    std::array<Engine::Tween, 2> _tweens;
    std::array<glm::vec3, 2> _defaultScales{glm::vec3(1.0f), glm::vec3(1.0f)};
    Engine::Subscription _hrEnter, _upEnter, _countUpgraded, _hired, _speedUpgraded;
};
