/*
 * Takes a buy zone from the player's arrival to its unlocking. Entering the trigger starts the
 * `TryBuy` task, which lets the derived kind lower the model's cost each frame; the model's events
 * refresh the price display and lead to `OnBuyZoneUnlocked`. `Awake` has to create the model
 * before `OnEnable` subscribes to it, and `Start` loads it only afterwards, so that a record found
 * paid is heard. The `_unlocked` flag is shared by the paid and the direct unlock, and lets only
 * the first through.
 */
#include "IdleGame/BuyZonePresenter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/World.h"
#include "Engine/Ui/Image.h"
#include "IdleGame/BuyZoneView.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/UnlockableObject.h"

namespace Brenvik::IdleGame {

void BuyZonePresenter::Reflect(Engine::Reflector& r) {
    GUIDComponent::Reflect(r);
    r.Field("_totalCost", _totalCost, Engine::Range{1, 1e9});
    r.Field("_trigger", _trigger);
    r.Field("_view", _view);
    r.Field("_unlockable", _unlockable);
    r.Field("_image", _image);
}

void BuyZonePresenter::Awake() {
    _buyZone = std::make_unique<Model::BuyZone>(GetWorld().Prefs(), _totalCost, GUID());
}

void BuyZonePresenter::OnEnable() {
    if (auto* trigger = _trigger.Get()) {
        _enter =
            trigger->Enter.Subscribe([this](SoftCurrencyHolder* holder) { OnPlayerTriggerEnter(holder); });
        _exit = trigger->Exit.Subscribe([this](SoftCurrencyHolder* holder) { OnPlayerTriggerExit(holder); });
    }
    // The model outlives a disable, so enabling again only renews the subscriptions and does not
    // reload the record.
    if (_buyZone) {
        _zoneUnlocked = _buyZone->Unlocked.Subscribe([this](bool onLoad) { OnBuyZoneUnlocked(onLoad); });
        _costUpdated = _buyZone->CostUpdated.Subscribe([this] { UpdateCost(); });
    }
    OnEnabled();
}

void BuyZonePresenter::OnDisable() {
    _enter.Reset();
    _exit.Reset();
    _zoneUnlocked.Reset();
    _costUpdated.Reset();
    // Unsubscribed, the zone would never hear the player leave: the visit ends here.
    StopPaying();
    OnDisabled();
}

void BuyZonePresenter::Start() {
    if (!_buyZone) return;
    _buyZone->Load();
    UpdateCost();
    OnBuyZoneLoaded(*_buyZone);
}

void BuyZonePresenter::UpdateCost() {
    if (!_buyZone) return;
    if (BuyZoneView* view = _view.Get()) view->RenderCost(_buyZone->CurrentCost());
    if (Engine::Image* image = _image.Get()) image->SetFillAmount(_buyZone->CurrentPercent());
}

void BuyZonePresenter::OnPlayerTriggerEnter(SoftCurrencyHolder* holder) {
    // The count rises even when the visit has already begun: a second volume makes it 2 but starts
    // no second payment task.
    if (_unlocked || _inside++ > 0) return;
    _onZone = true;
    _payer = holder;
    _tryBuy = StartTask(TryBuy(holder));
}

// Holds the payer as a `Ref` and fetches it anew each frame, so the loop ends if the holder is
// destroyed. Otherwise it runs until `StopPaying` stops the task.
Engine::Task BuyZonePresenter::TryBuy(Engine::Ref<SoftCurrencyHolder> holder) {
    co_await Engine::Wait::Seconds(DelayForTryBuy);
    if (!_onZone) co_return;
    OnEnter();
    co_await Engine::Wait::NextFrame();
    while (SoftCurrencyHolder* payer = holder.Get()) {
        const int before = _buyZone->CurrentCost();
        BuyFrame(*_buyZone, *payer);
        // The balance is written at every spend; the cost it paid for is written with it.
        if (_buyZone->CurrentCost() != before) _buyZone->Save();
        UpdateCost();
        co_await Engine::Wait::NextFrame();
    }
}

void BuyZonePresenter::OnPlayerTriggerExit(SoftCurrencyHolder* holder) {
    if (_inside > 1) {
        --_inside;
        return;
    }
    // Reached on the last leave, or on one with nothing counted inside.
    StopPaying();
    if (_buyZone) _buyZone->Save();
    OnExit();
    if (holder) holder->SetVFXEnabled(false);
}

// Resetting the count matters as much as stopping the task: a leftover 1 would make the next
// arrival look like a second volume, and no payment would start.
void BuyZonePresenter::StopPaying() {
    _inside = 0;
    _onZone = false;
    _tryBuy.Stop();
    _payer.Reset();
}

void BuyZonePresenter::PayStep(Model::BuyZone& zone, SoftCurrencyHolder& holder, int& reduceValue) {
    if (holder.Value() <= 0) {
        holder.SetVFXEnabled(false);
        return;
    }
    holder.SetVFXEnabled(true);
    // The rate is 1.5 times the full price per second. For a price of 100 and a 0.03 s frame the
    // share is about 4.5, cut to 4; for a price of 10 it is about 0.45, raised to 1 so that paying
    // still advances.
    const double share = static_cast<double>(GetTime().DeltaTime()) * (static_cast<double>(_totalCost) * 1.5);
    int step = static_cast<int>(std::clamp(std::trunc(share), 1.0, static_cast<double>(_totalCost)));
    if (zone.CurrentCost() < step) step = zone.CurrentCost();
    // The early return on an empty balance guarantees an upper bound of at least 1, which
    // `std::clamp` needs. A step of 4 with 2 left to pay has become 2 above, and a balance of 1
    // cuts it to 1 here.
    step = std::clamp(step, 1, holder.Value());
    reduceValue = step;
    zone.ReduceCost(step, _totalCost);
    holder.Spend(step);
}

void BuyZonePresenter::OnBuyZoneUnlocked(bool onLoad) {
    if (_unlocked) return;
    // Set before the calls below, so an unlock requested from inside one of them returns at once.
    _unlocked = true;
    if (auto* trigger = _trigger.Get()) trigger->Disable();  // reports the player leaving, if inside
    if (BuyZoneView* view = _view.Get()) view->Hide();
    if (IdleGame::UnlockableObject* unlockable = _unlockable.Get())
        unlockable->Unlock(Node(), onLoad, GUID());
    // Listeners of `Unlocked` come last and find the unlockable and the kind's own action already
    // done.
    OnBuyedAction();
    Unlocked.Invoke(this);
}

// This path saves nothing and does not call `OnExit` itself. The unlockable receives `false` for
// `onLoad`, as it does after a payment, even when the caller is restoring stored progress.
void BuyZonePresenter::Unlock() {
    if (_unlocked) return;
    _unlocked = true;
    // The trigger's object goes off below, which reports no leave: the payment is stopped here.
    if (SoftCurrencyHolder* payer = _payer.Get()) payer->SetVFXEnabled(false);
    StopPaying();
    if (BuyZoneView* view = _view.Get()) view->Hide();
    if (IdleGame::UnlockableObject* unlockable = _unlockable.Get()) unlockable->Unlock(Node(), false, GUID());
    OnBuyedAction();
    if (auto* trigger = _trigger.Get()) trigger->Object().SetActive(false);
    Unlocked.Invoke(this);
}

}  // namespace Brenvik::IdleGame
