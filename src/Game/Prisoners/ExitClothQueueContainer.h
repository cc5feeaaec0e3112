#pragma once
// The clothing counter's queue at the exit: the head is served by itself for `_timeForWashing` once it
// has arrived, then handed to the distributor (or, at the end of the pipeline, out).
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/ServiceQueue.h"
#include "IdleGame/Model/Timer.h"
#include "IdleGame/TimerView.h"

/// A failed hand-over serves the same head again from the full time.
class ExitClothQueueContainer : public ServiceQueue {
public:
    static constexpr const char* TypeName = "ExitClothQueueContainer";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool IsServing() const { return _isShowerWorking; }

private:
    Engine::Task Check();
    void CheckOnce();
    void OnTimeOver();

    Engine::Ref<Distributor> _distributor;
    Engine::Ref<Brenvik::IdleGame::TimerView> _timerView;
    float _timeForWashing = 2.0f;
    bool _isShowerBusy = false;
    bool _isShowerWorking = false;
    Brenvik::IdleGame::Model::Timer _timer;
    Engine::Subscription _timeOver;
};
