#pragma once
// A patch of floor with a price: while the player stands in it, money flows from the balance into
// the zone a little every frame, and once it is paid the zone unlocks what it guards.
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "IdleGame/GUIDComponent.h"
#include "IdleGame/Model/BuyZone.h"
#include "IdleGame/StartOrder.h"
#include "IdleGame/TriggerOf.h"

namespace Engine {
class Image;
}

namespace Brenvik::IdleGame {

class BuyZoneView;
class SoftCurrencyHolder;
class UnlockableObject;

/// The base of the five kinds of buy zone. Its record (the remaining cost) is read before its first
/// frame, after every other record (StartOrder::BuyZones); a record found paid unlocks the zone
/// there and then, so the map rebuilds itself. Locked, the zone waits 0.45 s after the player comes
/// in, then lets its kind take a step every frame (`BuyFrame`) until the player leaves. Every paid
/// step is stored with the balance it took, so a game killed while paying loses nothing.
///
/// A zone unlocks once: by its last payment, by its loaded record, or by `Unlock()`, whichever
/// comes first; `Unlocked` is raised that once.
class BuyZonePresenter : public GUIDComponent {
public:
    static constexpr int ExecutionOrder = StartOrder::BuyZones;
    /// Seconds between the player coming in and the first payment.
    static constexpr float DelayForTryBuy = 0.45f;

    /// The zone has been unlocked, by payment, by a loaded record or by `Unlock()`.
    Engine::Event<BuyZonePresenter*> Unlocked;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    int TotalCost() const { return _totalCost; }
    IdleGame::UnlockableObject* UnlockableObject() const { return _unlockable.Get(); }
    bool IsUnlocked() const { return _unlocked; }
    /// The zone's record; none before the zone is first awake (or when its price is not positive).
    const Model::BuyZone* Record() const { return _buyZone.get(); }

    /// Unlocks the zone without payment (the map levels and the map-wide tutorial do so after every
    /// start, from state stored elsewhere): nothing is stored, and a payment under way stops.
    void Unlock();

protected:
    virtual void OnBuyZoneLoaded(Model::BuyZone& /*zone*/) {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// The player has stood in the zone for the delay.
    virtual void OnEnter() {}
    /// The player left.
    virtual void OnExit() {}
    /// One frame of paying.
    virtual void BuyFrame(Model::BuyZone& zone, SoftCurrencyHolder& holder) = 0;
    /// What the kind does when the zone unlocks, after its unlockable.
    virtual void OnBuyedAction() {}

    /// The paying step of the kinds that take money: a frame's share of the price (about two thirds
    /// of a second for the whole), at least 1, at most what is left and what the balance holds.
    /// `reduceValue` keeps the step taken.
    void PayStep(Model::BuyZone& zone, SoftCurrencyHolder& holder, int& reduceValue);

private:
    void OnPlayerTriggerEnter(SoftCurrencyHolder* holder);
    void OnPlayerTriggerExit(SoftCurrencyHolder* holder);
    void OnBuyZoneUnlocked(bool onLoad);
    void UpdateCost();
    void StopPaying();
    Engine::Task TryBuy(Engine::Ref<SoftCurrencyHolder> holder);

    int _totalCost = 100;
    Engine::Ref<TriggerOf<SoftCurrencyHolder>> _trigger;
    Engine::Ref<BuyZoneView> _view;
    Engine::Ref<IdleGame::UnlockableObject> _unlockable;
    Engine::Ref<Engine::Image> _image;

    std::unique_ptr<Model::BuyZone> _buyZone;
    Engine::TaskHandle _tryBuy;
    Engine::Ref<SoftCurrencyHolder> _payer;
    bool _onZone = false;
    // How many of the player's volumes the trigger reports inside: a body with two volumes enters
    // twice, and only its last leave ends the visit.
    int _inside = 0;
    bool _unlocked = false;
    Engine::Subscription _enter, _exit, _zoneUnlocked, _costUpdated;
};

}  // namespace Brenvik::IdleGame
