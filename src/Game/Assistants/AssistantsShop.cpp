/*
 * Sells the next capacity or speed step for the hired assistants and redraws the panel from the
 * save presenter. A click looks up the step one level above the stored one, reports it to the
 * presenter, raises the matching event, and only then pushes the stored values to the assistants
 * and refreshes bar and prices. Loading also goes through ResetAssistants and RefreshPriceViews,
 * but sets the bars absolutely, from widths that Awake must have captured first. A change in the
 * number hired re-applies the assistants alone, and a change of balance the prices alone.
 */
#include "Game/Assistants/AssistantsShop.h"

#include <algorithm>
#include <climits>

#include "Engine/Core/SceneObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Visual/AnimationController.h"
#include "Game/Assistants/Assistant.h"
#include "Game/Economy/PriceText.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace {

// The first step of `upgrades`, in list order, of level `level`; with `balance`, the first such step
// that it pays.
template <typename Step>
const Upgrade* StepOfLevel(const std::vector<Engine::AssetPtr<Step>>& upgrades, int level,
                           const int* balance = nullptr) {
    // Empty entries are skipped. With two steps of level 2 priced 50 and 30, a balance of 40 gets
    // the second, while a call without a balance gets the first.
    for (const auto& step : upgrades)
        if (step && step->Level() == level && (!balance || step->Price() <= *balance)) return step.ptr;
    return nullptr;
}

// Cuts off the fraction and keeps the result within 0 to INT_MAX, so 7.9 becomes 7 and -3 becomes
// 0. The clamp runs in double because float cannot hold INT_MAX exactly: it would round up to
// 2147483648, and casting that to int is undefined.
int WholeCapacity(float value) {
    return static_cast<int>(std::clamp(static_cast<double>(value), 0.0, static_cast<double>(INT_MAX)));
}

}  // namespace

void AssistantsShop::Reflect(Engine::Reflector& r) {
    r.Field("_capacityButton", _capacityButton);
    r.Field("_fillCapacityImage", _fillCapacityImage);
    r.Field("_capacityPriceText", _capacityPriceText);
    r.Field("_capacityUpgrades", _capacityUpgrades);
    r.Field("_imageForBlockCapacity", _imageForBlockCapacity);
    r.Field("_speedButton", _speedButton);
    r.Field("_fillSpeedImage", _fillSpeedImage);
    r.Field("_speedPriceText", _speedPriceText);
    r.Field("_speedUpgrades", _speedUpgrades);
    r.Field("_imageForBlockSpeed", _imageForBlockSpeed);
    r.Field("_defaultSize", _defaultSize, Engine::Range::Size(10000));
    r.Field("_background", _background);
    r.Field("_arrowUI", _arrowUI);
    r.Field("_iconAnimatorTutorial", _iconAnimatorTutorial);
    r.Field("_currencyHolder", _currencyHolder);
    r.Field("_exitButton", _exitButton);
    r.Field("_assistants", _assistants);
    r.Field("_saves", _saves);
    r.Field("_imageFillWidthStep", _imageFillWidthStep, Engine::Range::Size(10000));
    r.Field("_upgradesMaxLevel", _upgradesMaxLevel, Engine::Range{1, 1000});
    r.Field("_speedForFirstAssistant", _speedForFirstAssistant, Engine::Range{0, 100});
}

// These widths are the level 0 base for SetBarWidth. Taken later, from a bar already widened, they
// would make the next load count the bought levels twice.
void AssistantsShop::Awake() {
    if (const Engine::UiRect* bar = _fillCapacityImage.Get()) _capacityBarWidth = bar->Size().x;
    if (const Engine::UiRect* bar = _fillSpeedImage.Get()) _speedBarWidth = bar->Size().x;
}

void AssistantsShop::OnEnable() {
    if (auto* button = _capacityButton.Get())
        _capacityClicked = button->Clicked.Subscribe([this] { OnCapacityButtonClick(); });
    if (auto* button = _speedButton.Get())
        _speedClicked = button->Clicked.Subscribe([this] { OnSpeedButtonClick(); });
    if (auto* saves = _saves.Get()) {
        _loaded = saves->Loaded.Subscribe([this] { OnLoaded(); });
        _countChanged = saves->CountChanged.Subscribe([this](int) { ResetAssistants(); });
    }
    // The holder serves only as a signal here: the new amount is dropped, and prices are compared
    // with Money(), which asks the save presenter.
    if (auto* holder = _currencyHolder.Get())
        _balanceChanged = holder->BalanceChanged.Subscribe([this](int) { RefreshPriceViews(); });
    // Balance changes that came while the panel was disabled were not heard, so the prices are
    // brought up to date here.
    RefreshPriceViews();
}

void AssistantsShop::OnDisable() {
    _capacityClicked.Reset();
    _speedClicked.Reset();
    _loaded.Reset();
    _balanceChanged.Reset();
    _countChanged.Reset();
}

void AssistantsShop::Start() {
    // The record was read before this start (its presenter starts earlier); a shop switched on
    // after that missed `Loaded` and rebuilds from the record here.
    OnLoaded();
}

void AssistantsShop::OnLoaded() {
    ResetAssistants();
    RefreshPriceViews();
    const auto* saves = _saves.Get();
    SetBarWidth(_fillCapacityImage.Get(), _capacityBarWidth, saves ? saves->CapacityLevel() : 0);
    SetBarWidth(_fillSpeedImage.Get(), _speedBarWidth, saves ? saves->SpeedLevel() : 0);
}

void AssistantsShop::ResetAssistants() {
    const auto* saves = _saves.Get();
    // The record may count more assistants than the scene lists, so the smaller number bounds the
    // loop. A count above 0 also means the list is not empty, which front() below needs.
    const int count = std::min<int>(Count(), static_cast<int>(_assistants.size()));
    if (!saves || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        Assistant* assistant = _assistants[static_cast<std::size_t>(i)].Get();
        if (!assistant) continue;
        assistant->Object().SetActive(true);
        if (saves->Capacity() > 0) assistant->ChangeCapacity(saves->Capacity());
        if (saves->Speed() > 0) assistant->ChangeSpeed(saves->Speed());
        // An assistant hired without a buy zone (at a hiring station) has no purchase to replay.
        if (!assistant->BuyZone()) assistant->Hire();
    }
    // Must follow the loop: the first assistant has its own speed, which replaces the stored one
    // just applied to it.
    if (Assistant* first = _assistants.front().Get()) first->ChangeSpeed(_speedForFirstAssistant);
}

template <typename Step>
void AssistantsShop::ResetPriceView(const std::vector<Engine::AssetPtr<Step>>& upgrades, int level,
                                    Engine::TextField* text, Engine::Image* block) {
    // At the top level only the text changes and the block image keeps its last state; when no
    // step of the next level exists, both stay as they were.
    if (level == _upgradesMaxLevel) {
        if (text) text->SetText("满级");
        return;
    }
    const Upgrade* next = StepOfLevel(upgrades, level + 1);
    if (!next) return;
    // A balance equal to the price counts as enough, matching the <= test in StepOfLevel.
    if (block) block->SetShown(Money() < next->Price());
    if (text) text->SetText(PriceText(next->Price()));
}

void AssistantsShop::RefreshPriceViews() {
    const auto* saves = _saves.Get();
    ResetPriceView(_capacityUpgrades, saves ? saves->CapacityLevel() : 0, _capacityPriceText.Get(),
                   _imageForBlockCapacity.Get());
    ResetPriceView(_speedUpgrades, saves ? saves->SpeedLevel() : 0, _speedPriceText.Get(),
                   _imageForBlockSpeed.Get());
}

void AssistantsShop::OnCapacityButtonClick() {
    auto* saves = _saves.Get();
    if (!saves || saves->Count() <= 0) return;
    const int money = Money();
    const Upgrade* step = StepOfLevel(_capacityUpgrades, saves->CapacityLevel() + 1, &money);
    if (!step) return;
    const int value = WholeCapacity(step->Value());
    // The record comes first because ResetAssistants and RefreshPriceViews read the level, value
    // and money back from it.
    saves->OnCapacityUpgraded(step->Level(), value, step->Price());
    CapacityUpgraded.Invoke(step->Level(), value, step->Price());
    ResetAssistants();
    // One level is one width step, so this lands on what SetBarWidth would compute: from a scene
    // width of 100 with a step of 20, level 2 is 140 and level 3 is 160.
    Widen(_fillCapacityImage.Get());
    RefreshPriceViews();
}

void AssistantsShop::OnSpeedButtonClick() {
    auto* saves = _saves.Get();
    if (!saves || saves->Count() <= 0) return;
    const int money = Money();
    const Upgrade* step = StepOfLevel(_speedUpgrades, saves->SpeedLevel() + 1, &money);
    if (!step) return;
    saves->OnSpeedUpgraded(step->Level(), step->Value(), step->Price());
    SpeedUpgraded.Invoke(step->Level(), step->Value(), step->Price());
    ResetAssistants();
    Widen(_fillSpeedImage.Get());
    RefreshPriceViews();
    // Ends the guide: the exit and capacity buttons work again and the speed button returns to its
    // default size.
    ChangeState(true, false);
}

void AssistantsShop::TryChangeState(bool interactableValue, bool value) {
    const auto* saves = _saves.Get();
    if (saves && saves->Speed() == 0.0f) ChangeState(interactableValue, value);
}

void AssistantsShop::ChangeState(bool interactableValue, bool value) {
    _guided = value;
    if (auto* button = _exitButton.Get()) button->SetInteractable(interactableValue);
    if (auto* button = _capacityButton.Get()) button->SetInteractable(interactableValue);
    if (auto* animation = _iconAnimatorTutorial.Get()) animation->SetEnabled(value);
    if (auto* background = _background.Get()) background->SetShown(value);
    if (auto* arrow = _arrowUI.Get()) arrow->Object().SetActive(value);
    if (!interactableValue) return;
    if (auto* button = _speedButton.Get())
        if (auto* image = button->GetComponent<Engine::UiRect>()) image->SetSize(_defaultSize);
}

void AssistantsShop::SetBarWidth(Engine::UiRect* bar, float sceneWidth, int level) {
    if (bar) bar->SetSize({sceneWidth + _imageFillWidthStep * static_cast<float>(level), bar->Size().y});
}

void AssistantsShop::Widen(Engine::UiRect* bar) {
    if (bar) bar->SetSize({bar->Size().x + _imageFillWidthStep, bar->Size().y});
}

int AssistantsShop::Count() const {
    const auto* saves = _saves.Get();
    return saves ? saves->Count() : 0;
}

int AssistantsShop::Money() const {
    const auto* saves = _saves.Get();
    return saves ? saves->Money() : 0;
}
