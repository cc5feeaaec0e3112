#pragma once
// The panel of the hiring room: two buttons that buy the assistants' next carrying-capacity and
// walking-speed levels, applied to every hired assistant.
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/SceneFile/AssetTable.h"
#include "Game/Economy/CapacityUpgrade.h"
#include "Game/Economy/SpeedUpgrade.h"
#include "IdleGame/StartOrder.h"

namespace Engine {
class AnimationController;
class Button;
class Image;
class TextField;
class UiRect;
}  // namespace Engine
namespace Brenvik::IdleGame {
class AssistantsSavePresenter;
class SoftCurrencyHolder;
}  // namespace Brenvik::IdleGame
class Assistant;

/// Keeps no state of its own: levels, values and the number hired live in the assistants' record,
/// and the view is rebuilt from it on load, on every purchase and on every balance change. It
/// activates the hired assistants from the record before the buy zones replay their purchases, and
/// applies the stored speed and capacity (0 meaning "not upgraded") whenever the number hired
/// grows, so an assistant hired after upgrades works with them at once. Until the assistants have
/// been sped up once, an entry to the room guides the player to the speed button.
class AssistantsShop : public Engine::Component {
public:
    static constexpr const char* TypeName = "AssistantsShop";
    static constexpr int ExecutionOrder = Brenvik::IdleGame::StartOrder::AssistantsActivation;

    /// A speed level was bought: level, value, price.
    Engine::Event<int, float, int> SpeedUpgraded;
    /// A capacity level was bought: level, value cut to a whole number, price.
    Engine::Event<int, int, int> CapacityUpgraded;
    /// A hire bought in this panel: count, price. This panel sells no hire, so it is never raised.
    Engine::Event<int, int> CountUpgraded;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// The rooms menu's call on every entry to the hiring room: guided (false, true) while the
    /// assistants were never sped up; nothing after that.
    void TryChangeState(bool interactableValue, bool value);
    void ChangeState(bool interactableValue, bool value);
    bool IsGuided() const { return _guided; }
    /// The panel's exit button; the rooms menu closes the panel with it.
    Engine::Button* ExitButton() const { return _exitButton.Get(); }

    void OnCapacityButtonClick();
    void OnSpeedButtonClick();

private:
    void OnLoaded();
    void ResetAssistants();
    template <typename Step>
    void ResetPriceView(const std::vector<Engine::AssetPtr<Step>>& upgrades, int level,
                        Engine::TextField* text, Engine::Image* block);
    void RefreshPriceViews();
    void SetBarWidth(Engine::UiRect* bar, float sceneWidth, int level);
    void Widen(Engine::UiRect* bar);
    int Count() const;
    int Money() const;

    Engine::Ref<Engine::Button> _capacityButton;
    Engine::Ref<Engine::UiRect> _fillCapacityImage;
    Engine::Ref<Engine::TextField> _capacityPriceText;
    std::vector<Engine::AssetPtr<CapacityUpgrade>> _capacityUpgrades;
    Engine::Ref<Engine::Image> _imageForBlockCapacity;
    Engine::Ref<Engine::Button> _speedButton;
    Engine::Ref<Engine::UiRect> _fillSpeedImage;
    Engine::Ref<Engine::TextField> _speedPriceText;
    std::vector<Engine::AssetPtr<SpeedUpgrade>> _speedUpgrades;
    Engine::Ref<Engine::Image> _imageForBlockSpeed;
    glm::vec2 _defaultSize{200.0f, 200.0f};
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::UiRect> _arrowUI;
    Engine::Ref<Engine::AnimationController> _iconAnimatorTutorial;
    Engine::Ref<Brenvik::IdleGame::SoftCurrencyHolder> _currencyHolder;
    Engine::Ref<Engine::Button> _exitButton;
    std::vector<Engine::Ref<Assistant>> _assistants;
    Engine::Ref<Brenvik::IdleGame::AssistantsSavePresenter> _saves;
    float _imageFillWidthStep = 20.0f;
    int _upgradesMaxLevel = 4;
    float _speedForFirstAssistant = 3.5f;

    // The bars' widths as the scene made them, taken when the shop is created.
    float _capacityBarWidth = 0.0f;
    float _speedBarWidth = 0.0f;
    bool _guided = false;
    Engine::Subscription _capacityClicked, _speedClicked, _loaded, _balanceChanged, _countChanged;
};
