#pragma once
// The panel of the upgrades room: two buttons that buy the player's next carrying-capacity and
// walking-speed steps.
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Economy/CapacityUpgrade.h"
#include "Game/Economy/SpeedUpgrade.h"
#include "Game/Economy/UpgradeLadder.h"

namespace Engine {
class AnimationController;
class Button;
class Image;
class NavAgent;
class TextField;
class UiRect;
}  // namespace Engine
namespace Brenvik::IdleGame {
class PlayerSavePresenter;
class StackPresenter;
}  // namespace Brenvik::IdleGame

/// Shows the price of each ladder's next step (covering a button the balance cannot pay) and a level
/// bar per ladder, and sells a step on a press: the player's save presenter applies it, takes the
/// price and stores the record before the purchase is announced. Until the player owns a speed step
/// the panel is guided: only the speed button works.
///
/// A level bar is as wide as the scene made it plus `_imageFillWidthStep` per level bought.
class UpgradesShop : public Engine::Component {
public:
    static constexpr const char* TypeName = "UpgradesShop";

    /// A speed step was bought (level, value, price), after the record took it.
    Engine::Event<int, float, int> SpeedUpgraded;
    /// A capacity step was bought (level, value as a whole number, price), after the record took it.
    Engine::Event<int, int, int> CapacityUpgraded;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// The rooms menu's call on every entry to the room: guided (false, true) while the player owns
    /// no speed step; nothing after that.
    void TryChangeState(bool interactableValue, bool value);
    bool IsGuided() const { return _guided; }
    /// The steps the player owns on each ladder, as the player's record has them (0 without one).
    int SpeedLevel() const;
    int CapacityLevel() const;
    int UpgradesMaxLevel() const { return _upgradesMaxLevel; }

    void OnCapacityButtonClick();
    void OnSpeedButtonClick();

private:
    void OnLoaded();
    void RefreshPriceViews();
    void RefreshBars();
    void ChangeState(bool interactableValue, bool value);
    int Balance() const;

    Engine::Ref<Engine::Button> _capacityButton;
    Engine::Ref<Brenvik::IdleGame::StackPresenter> _stackPresenter;
    Engine::Ref<Engine::UiRect> _fillCapacityImage;
    Engine::Ref<Engine::TextField> _capacityPriceText;
    std::vector<Engine::AssetPtr<CapacityUpgrade>> _capacityUpgrades;
    Engine::Ref<Engine::Image> _imageForBlockCapacity;
    Engine::Ref<Engine::Button> _speedButton;
    Engine::Ref<Engine::NavAgent> _playerAgent;
    Engine::Ref<Engine::UiRect> _fillSpeedImage;
    Engine::Ref<Engine::TextField> _speedPriceText;
    std::vector<Engine::AssetPtr<SpeedUpgrade>> _speedUpgrades;
    Engine::Ref<Engine::Image> _imageForBlockSpeed;
    glm::vec2 _defaultSize{200.0f, 200.0f};
    Engine::Ref<Engine::UiRect> _arrowUI;
    Engine::Ref<Engine::AnimationController> _tutorialIconAnimation;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Brenvik::IdleGame::PlayerSavePresenter> _playerSavePresenter;
    float _imageFillWidthStep = 20.0f;
    int _upgradesMaxLevel = 4;

    // The bars' widths as the scene made them, taken when the shop is created.
    float _capacityBarWidth = 0.0f;
    float _speedBarWidth = 0.0f;
    bool _guided = false;
    Engine::Subscription _capacityClicked;
    Engine::Subscription _speedClicked;
    Engine::Subscription _exitClicked;
    Engine::Subscription _loaded;
};
