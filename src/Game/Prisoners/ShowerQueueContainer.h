#pragma once
// The shower's queue: the head is washed in the cubicle while a carrier stands on the shower's floor
// trigger, then handed to the distributor after the shower; every full wash is a sale.
#include "Engine/Core/Ref.h"
#include "Engine/Visual/ParticleEffect.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/ServiceQueue.h"
#include "Game/Prisoners/TriggerForPrisoners.h"
#include "IdleGame/Model/Timer.h"
#include "IdleGame/TimerView.h"
#include "IdleGame/Trigger.h"

/// The wash time runs only while a carrier stands on `_showerTrigger`; leaving stops it, and coming
/// back starts the wash again from the full `_timeForWashing`. A wash that ends while the distributor
/// is full keeps the prisoner in the cubicle and is repeated.
class ShowerQueueContainer : public ServiceQueue {
public:
    static constexpr const char* TypeName = "ShowerQueueContainer";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool IsCarrierOn() const { return _onShowerTriggerStayed; }
    /// The floor trigger a carrier stands on to run the wash.
    Brenvik::IdleGame::Trigger* ShowerTrigger() const { return _showerTrigger.Get(); }
    /// Where a washed prisoner goes on to; while it has no room a wash ends in another wash.
    const Distributor* Onward() const { return _distributor.Get(); }
    bool IsBusy() const { return _isShowerBusy; }
    bool IsWashing() const { return _isShowerWorking; }
    const Brenvik::IdleGame::Model::Timer& WashTimer() const { return _timer; }

private:
    Engine::Task Check();
    void CheckOnce();
    void OnPrisonerEnter();
    void OnEnter();
    void OnExit();
    void OnTimeOver();
    void SetButtonHeight(float height);

    Engine::Ref<Distributor> _distributor;
    Engine::Ref<Brenvik::IdleGame::Trigger> _showerTrigger;
    Engine::Ref<Engine::ParticleEffect> _showerParticleSystem;
    Engine::Ref<Brenvik::IdleGame::TimerView> _timerView;
    float _timeForWashing = 3.0f;
    Engine::Ref<Engine::SceneNode> _button;
    Engine::Ref<Brenvik::IdleGame::TriggerForPrisoners> _triggerForPrisoners;

    bool _onShowerTriggerStayed = false;
    bool _isShowerBusy = false;
    bool _isShowerWorking = false;
    Brenvik::IdleGame::Model::Timer _timer;
    Engine::Subscription _enter, _exit, _timeOver, _prisonerEnter;
};
