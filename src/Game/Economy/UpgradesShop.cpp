/*
 * Sells steps from two ladders and repaints the panel from the player's record. Level and balance
 * are read through the save presenter at each use and not cached here, so a purchase runs from the
 * press to NextPurchase, the presenter, the event and then the refreshes. Awake takes the bar
 * widths before RefreshBars changes them. OnLoaded, run by Start and again on Loaded, repaints
 * everything and decides the guided state, which ChangeState applies.
 */
#include "Game/Economy/UpgradesShop.h"

#include <algorithm>
#include <climits>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Visual/AnimationController.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/StackPresenter.h"

namespace {

void Show(const UpgradeLadder::PriceView& view, Engine::TextField* text, Engine::Image* cover) {
    if (view.text && text) text->SetText(*view.text);
    if (view.covered && cover) cover->SetShown(*view.covered);
}

// A capacity step's value as the whole number a stack takes, cut toward zero.
int WholeCapacity(float value) {
    // The clamp is done in double because a float cannot hold INT_MAX exactly: it would round up
    // to 2147483648, and casting that to int is undefined. A value of 7.9 gives 7.
    return static_cast<int>(std::clamp(static_cast<double>(value), 0.0, static_cast<double>(INT_MAX)));
}

}  // namespace

void UpgradesShop::Reflect(Engine::Reflector& r) {
    r.Field("_capacityButton", _capacityButton);
    r.Field("_stackPresenter", _stackPresenter);
    r.Field("_fillCapacityImage", _fillCapacityImage);
    r.Field("_capacityPriceText", _capacityPriceText);
    r.Field("_capacityUpgrades", _capacityUpgrades);
    r.Field("_imageForBlockCapacity", _imageForBlockCapacity);
    r.Field("_speedButton", _speedButton);
    r.Field("_playerAgent", _playerAgent);
    r.Field("_fillSpeedImage", _fillSpeedImage);
    r.Field("_speedPriceText", _speedPriceText);
    r.Field("_speedUpgrades", _speedUpgrades);
    r.Field("_imageForBlockSpeed", _imageForBlockSpeed);
    r.Field("_defaultSize", _defaultSize, Engine::Range::Size(10000));
    r.Field("_arrowUI", _arrowUI);
    r.Field("_tutorialIconAnimation", _tutorialIconAnimation);
    r.Field("_background", _background);
    r.Field("_exitButton", _exitButton);
    r.Field("_playerSavePresenter", _playerSavePresenter);
    r.Field("_imageFillWidthStep", _imageFillWidthStep, Engine::Range::Size(10000));
    r.Field("_upgradesMaxLevel", _upgradesMaxLevel, Engine::Range{1, 1000});
}

void UpgradesShop::Awake() {
    if (const Engine::UiRect* bar = _fillCapacityImage.Get()) _capacityBarWidth = bar->Size().x;
    if (const Engine::UiRect* bar = _fillSpeedImage.Get()) _speedBarWidth = bar->Size().x;
}

void UpgradesShop::OnEnable() {
    if (auto* button = _capacityButton.Get())
        _capacityClicked = button->Clicked.Subscribe([this] { OnCapacityButtonClick(); });
    if (auto* button = _speedButton.Get())
        _speedClicked = button->Clicked.Subscribe([this] { OnSpeedButtonClick(); });
    if (auto* button = _exitButton.Get())
        _exitClicked = button->Clicked.Subscribe([this] { Object().SetActive(false); });
    if (auto* presenter = _playerSavePresenter.Get())
        _loaded = presenter->Loaded.Subscribe([this] { OnLoaded(); });
    // No balance change is subscribed to here, so the covers are worked out again whenever the
    // panel is switched on.
    RefreshPriceViews();
}

void UpgradesShop::OnDisable() {
    _capacityClicked.Reset();
    _speedClicked.Reset();
    _exitClicked.Reset();
    _loaded.Reset();
}

void UpgradesShop::Start() {
    OnLoaded();
}

void UpgradesShop::OnLoaded() {
    RefreshPriceViews();
    RefreshBars();
    // The guided state follows the record, both ways. The panel's first frame may come before the
    // record is read (it then reads level 0), so the read record decides again.
    const bool guided = SpeedLevel() == 0;
    ChangeState(!guided, guided);
}

void UpgradesShop::TryChangeState(bool interactableValue, bool value) {
    if (SpeedLevel() == 0) ChangeState(interactableValue, value);
}

// Sets the whole panel to one state: (false, true) locks the exit and capacity buttons and shows
// the hints, (true, false) does the reverse. The speed button is never locked here, because buying
// a speed step is what ends the guidance.
void UpgradesShop::ChangeState(bool interactableValue, bool value) {
    _guided = value;
    if (auto* button = _exitButton.Get()) button->SetInteractable(interactableValue);
    if (auto* button = _capacityButton.Get()) button->SetInteractable(interactableValue);
    if (auto* animation = _tutorialIconAnimation.Get()) animation->SetEnabled(value);
    if (auto* background = _background.Get()) background->SetShown(value);
    if (auto* arrow = _arrowUI.Get()) arrow->Object().SetActive(value);
    // The speed button goes back to _defaultSize only when the other buttons are unlocked; the
    // guided state leaves its size alone.
    if (!interactableValue) return;
    if (auto* button = _speedButton.Get())
        if (auto* image = button->GetComponent<Engine::UiRect>()) image->SetSize(_defaultSize);
}

void UpgradesShop::OnCapacityButtonClick() {
    auto* presenter = _playerSavePresenter.Get();
    const auto* stack = _stackPresenter.Get();
    if (!presenter || !stack) return;
    // The temporary ladder is gone after this statement, but step points at the asset itself and
    // not into the ladder. The stack's present capacity is the value to beat, so a next-level step
    // that adds nothing is not sold.
    const Upgrade* step =
        UpgradeLadder(_capacityUpgrades, _upgradesMaxLevel)
            .NextPurchase(CapacityLevel(), static_cast<float>(stack->Capacity()), Balance());
    if (!step) return;
    const int value = WholeCapacity(step->Value());
    // The refreshes below read level and balance back from the presenter, so they must follow this
    // call.
    presenter->OnCapacityUpgraded(step->Level(), value, step->Price());
    CapacityUpgraded.Invoke(step->Level(), value, step->Price());
    RefreshBars();
    RefreshPriceViews();
}

void UpgradesShop::OnSpeedButtonClick() {
    auto* presenter = _playerSavePresenter.Get();
    const auto* agent = _playerAgent.Get();
    if (!presenter || !agent) return;
    // Compares with the agent's actual speed, so a next-level step that is no faster is refused
    // even when the balance pays for it.
    const Upgrade* step = UpgradeLadder(_speedUpgrades, _upgradesMaxLevel)
                              .NextPurchase(SpeedLevel(), agent->Speed(), Balance());
    if (!step) return;
    presenter->OnSpeedUpgraded(step->Level(), step->Value(), step->Price());
    SpeedUpgraded.Invoke(step->Level(), step->Value(), step->Price());
    RefreshBars();
    RefreshPriceViews();
    // The first speed step unlocks the rest of the panel; after later steps this sets the same
    // state again.
    ChangeState(true, false);
}

void UpgradesShop::RefreshPriceViews() {
    const int balance = Balance();
    Show(UpgradeLadder(_capacityUpgrades, _upgradesMaxLevel).Refresh(CapacityLevel(), balance),
         _capacityPriceText.Get(), _imageForBlockCapacity.Get());
    Show(UpgradeLadder(_speedUpgrades, _upgradesMaxLevel).Refresh(SpeedLevel(), balance),
         _speedPriceText.Get(), _imageForBlockSpeed.Get());
}

// With a step of 20, a bar 100 wide in the scene is 160 wide at level 3, however often this runs.
// The height is kept.
void UpgradesShop::RefreshBars() {
    // From the level, not from the bar's width, so that a second load never adds the levels twice.
    if (auto* bar = _fillCapacityImage.Get())
        bar->SetSize(
            {_capacityBarWidth + _imageFillWidthStep * static_cast<float>(CapacityLevel()), bar->Size().y});
    if (auto* bar = _fillSpeedImage.Get())
        bar->SetSize(
            {_speedBarWidth + _imageFillWidthStep * static_cast<float>(SpeedLevel()), bar->Size().y});
}

int UpgradesShop::SpeedLevel() const {
    const auto* presenter = _playerSavePresenter.Get();
    // Without a presenter the level reads 0, which OnLoaded and TryChangeState take as no speed
    // step owned.
    return presenter ? presenter->SpeedLevel() : 0;
}

int UpgradesShop::CapacityLevel() const {
    const auto* presenter = _playerSavePresenter.Get();
    return presenter ? presenter->CapacityLevel() : 0;
}

int UpgradesShop::Balance() const {
    const auto* presenter = _playerSavePresenter.Get();
    // A balance of 0 still leaves a free step uncovered, since 0 is not below 0, but the click
    // handlers return early without a presenter.
    return presenter ? presenter->Money() : 0;
}
