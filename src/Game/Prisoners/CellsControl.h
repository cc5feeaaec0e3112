#pragma once
// Drives the control assistant between the cells' door buttons, so that cells are opened without the
// player: to a cell whose stay has ended, and now and then to a random bought cell.
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellQueueContainer.h"

class ControlAssistant;

/// Sits on the control assistant's object and orders it about through `Assistant::Move`, so the
/// assistant's own delayed walk to its post gives way to an order given since. It starts working
/// when the assistant's buy zone is unlocked. Every order raises `Ordered` and counts in
/// `OrdersGiven()`. The idle check expects the bought cells to come first in `_cellsQueue`.
///
/// Whenever the assistant would otherwise keep its place or wander, it is sent to a bought cell
/// whose prisoner waits for the shut door: outside, handed to a cell nobody stands at (the
/// distributor hands prisoners to the least-filled cell, whoever stands at its button), or inside
/// after a stay the one remembered cell could not hold. A cell freed elsewhere does not turn the
/// assistant away from a cell that still waits for it. So no prisoner waits for good while other
/// cells keep the assistant busy.
class CellsControl : public Engine::Component {
public:
    static constexpr const char* TypeName = "CellsControl";

    /// The assistant was sent to this position.
    Engine::Event<glm::vec3> Ordered;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The assistant was hired: serve the cells from now on.
    void OnUnlocked();

    CellQueueContainer* CurrentCellQueue() const { return _currentCellQueue.Get(); }
    CellQueueContainer* NextCellQueue() const { return _nextCellQueue.Get(); }
    int OrdersGiven() const { return _orders; }
    bool IsWorking() const { return _working; }

private:
    void OnPrisonerEmptyed(CellQueueContainer* queue);
    void OnPrisonerSendToPool();
    void HeadFor(CellQueueContainer* queue);
    void SendTo(const Cell* cell);
    /// The first bought cell, in `_cellsQueue` order, whose prisoner waits for its shut door.
    CellQueueContainer* WaitingForTheDoor() const;
    /// The prisoner of this bought cell waits for its shut door: outside, or inside after its stay.
    static bool WaitsForTheDoor(const CellQueueContainer* queue);
    /// Heads for such a cell, if there is one; true if it did.
    bool HeadForWaiting();
    Engine::Task CheckIdle();
    void Unsubscribe();

    std::vector<Engine::Ref<CellQueueContainer>> _cellsQueue;
    float _cooldawn = 5.0f;

    Engine::Ref<CellQueueContainer> _currentCellQueue;
    Engine::Ref<CellQueueContainer> _nextCellQueue;
    std::vector<Engine::Ref<Cell>> _cells;
    bool _isMovingTargetCell = false;
    Engine::Ref<ControlAssistant> _assistant;
    int _counter = 0;
    int _orders = 0;
    bool _working = false;
    Engine::Subscription _unlocked;
    std::vector<Engine::Subscription> _cellSubscriptions;
};
