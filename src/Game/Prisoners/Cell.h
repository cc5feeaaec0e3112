#pragma once
// A prison cell: one prisoner at a time stays in it; its door is worked from a floor button in front.
#include <cstdint>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/Prisoners/CountedStore.h"
#include "Game/Prisoners/ForCreo/DoorButton.h"

class CellDoor;
class CellQueueContainer;
class PrisonerMover;

/// A sale of `_count` bills is made when a prisoner has left; `_delay` seconds later the cell reports
/// itself free (`PrisonerSendToPool`). The button's presses are relayed as `DoorButtonReached`,
/// `DoorButtonStay` and `DoorButtonExit`, to which the door reacts.
class Cell : public CountedStore {
public:
    static constexpr const char* TypeName = "Cell";

    /// The cell is free again.
    Engine::Event<> PrisonerSendToPool;
    Engine::Event<> DoorButtonReached;
    Engine::Event<> DoorButtonStay;
    Engine::Event<> DoorButtonExit;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsDoorOpened() const override;

    /// A carrier pressed the button (or the queue's prisoner has walked in): marks the cell occupied
    /// while its queue holds a prisoner and relays the press to the door.
    void OnReached();
    /// A carrier stands on the button right now.
    bool CheckDoorButton() const;

    bool IsPrisonerInCell() const { return _isPrisonerInCell; }
    ForCreo::DoorButton* DoorButton() const { return _doorButton.Get(); }
    CellDoor* GetCellDoor() const { return _door.Get(); }
    CellQueueContainer* Queue() const { return _cellQueue.Get(); }
    /// The queue's live line, head first (empty without a queue).
    const std::vector<Engine::Ref<PrisonerMover>>& Prisoners() const;

private:
    Engine::Task FreeAfterDelay();

    Engine::Ref<ForCreo::DoorButton> _doorButton;
    Engine::Ref<CellQueueContainer> _cellQueue;
    Engine::Ref<CellDoor> _door;
    float _delay = 3.0f;
    bool _isPrisonerInCell = false;
    Engine::Subscription _sendToPool, _reached, _stay, _exit;
};
