#pragma once
// A cell's queue: its head waits for the cell's door, walks in, stays seated for `_timeForWashing`,
// and leaves through the opened door to the distributor; the cell sells when it has left.
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/QueueHandler.h"
#include "Game/Prisoners/TriggerForPrisoners.h"
#include "IdleGame/Model/Timer.h"
#include "IdleGame/TimerView.h"

class Cell;

/// The stay runs while a prisoner is inside the cell volume. A prisoner whose hand-over fails at the
/// end of the stay (the distributor full) stays in the cell, and the hand-over is tried again every
/// `_sendTimeOut` until the distributor has room. A prisoner handed to the cell while its door is
/// shut and a carrier already stands on the button has the door opened for it, as the end of a stay
/// does: the carrier need not step off and on again.
class CellQueueContainer : public QueueHandler {
public:
    static constexpr const char* TypeName = "CellQueueContainer";

    /// The prisoner has left the cell (handed on); any component may listen.
    Engine::Event<> PrisonerSendToPool;
    /// The stay of that prisoner in this cell is over.
    Engine::Event<PrisonerMover*, CellQueueContainer*> PrisonerEmptyed;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    Cell* QueueCell() const { return _cell.Get(); }
    bool IsCellBusy() const { return _isCellBusy; }
    bool IsCellWorking() const { return _isCellWorking; }

protected:
    void OnHeadWaitsForDoor() override;

private:
    Engine::Task Check();
    void CheckOnce();
    void OnTimeOver();
    Engine::Task CheckCellDoor();

    Engine::Ref<Distributor> _distributor;
    Engine::Ref<Brenvik::IdleGame::TimerView> _timerView;
    float _timeForWashing = 10.0f;
    Engine::Ref<Brenvik::IdleGame::TriggerForPrisoners> _triggerForPrisoners;
    Engine::Ref<Cell> _cell;

    bool _isCellBusy = false;
    bool _isCellWorking = false;
    Brenvik::IdleGame::Model::Timer _timer;
    Engine::Subscription _timeOver, _prisonerEnter;
};
