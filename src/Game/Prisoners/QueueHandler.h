#pragma once
// The base of every queue of the prisoner pipeline: an ordered line of prisoners placed behind a
// head point, handed on to the next queue when the conditions of the queue's kind are met.
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "Game/Prisoners/Shop.h"
#include "Game/Prisoners/Store.h"

/// The head walks to `_firstPoint`; every other prisoner trails the one ahead of it at `_offsetPos`
/// (world axes), so the line closes up by itself when the head leaves. A queue is open while the
/// facility it serves (`_shop`, `_store` or `_cellDoor`, tested in that order) is active in the scene.
///
/// A prisoner is always in exactly one list: every hand-over appends the head to the target and takes
/// it off this list in the same call, and a prisoner leaves the pipeline only through `SendToExit`.
class QueueHandler : public Engine::Component {
public:
    static constexpr const char* TypeName = "QueueHandler";

    /// Raised by `SendToPool` on its target once the target has received `_countForTutor` prisoners,
    /// and on every arrival after.
    Engine::Event<> PoolPrisonerAdded;

    void Reflect(Engine::Reflector& r) override;

    /// Places the line after a prisoner was appended: an only prisoner walks to the head point (or, in
    /// a cell queue, waits there for the door); every prisoner gets the avoidance priority of its
    /// place (head 1) and trails the one ahead.
    void ListSort();
    /// The queue is open: its facility's object is active. A queue without a facility never is.
    bool CheckForShopBuyed() const;
    /// Capacity: the queue takes a prisoner only while it holds fewer.
    int PoolSize() const { return _startPoolSize; }
    /// The line, head first.
    const std::vector<Engine::Ref<PrisonerMover>>& PrisonerQueueList() const { return _prisonerList; }
    int Count() const { return static_cast<int>(_prisonerList.size()); }
    bool HasRoom() const { return Count() < PoolSize(); }
    /// Appends a prisoner coming from outside the chain (the start of the pipeline) and places the line.
    void Admit(PrisonerMover& prisoner);

    /// Where a prisoner leaving the pipeline from this queue walks to.
    Engine::SceneObject* Exit() const { return _exit.Get(); }
    Shop* GetShop() const { return _shop.Get(); }
    Store* GetStore() const { return _store.Get(); }
    Store* GetCell() const { return _cellDoor.Get(); }
    const std::vector<Engine::Ref<QueueHandler>>& Queues() const { return _queues; }
    /// Prisoners received through `SendToPool`.
    int ArrivalCount() const { return _counter; }

protected:
    /// Takes the head off the line and sends the new head to the head point (or to the cell's door).
    void ExtractFirst();
    /// Forever: every `_sendTimeOut`, hands the head to the least-filled open queue of `queues`.
    Engine::Task SendToQueue(std::vector<Engine::Ref<QueueHandler>> queues);
    /// One pass of `SendToQueue`.
    void SendToQueueOnce(const std::vector<Engine::Ref<QueueHandler>>& queues);
    /// Hands the head to `targetQueue` (with the outfit of this queue and the target's arrival
    /// count), or out of the pipeline when the target has no onward queues. True if it went to the
    /// target.
    bool SendToPool(QueueHandler& targetQueue);
    /// Sends the head to `_exit` in the clean outfit, and makes this queue's facility's sale.
    void SendToExit();
    /// The least-filled of `queues` after dropping the leading ones that are closed or have no
    /// capacity; none when every queue was dropped.
    QueueHandler* ChooseCandidate(const std::vector<Engine::Ref<QueueHandler>>& queues);
    /// Moves the head to `target` if the target is open and has room; true if it moved.
    bool TryMoveHeadTo(QueueHandler* target);
    PrisonerMover* Head() const { return _prisonerList.empty() ? nullptr : _prisonerList.front().Get(); }
    float SendTimeOut() const { return _sendTimeOut; }
    float SpawnTimeOut() const { return _spawnTimeOut; }
    Engine::SceneObject* FirstPoint() const { return _firstPoint.Get(); }
    /// A cell queue's new head starts waiting for the cell's door.
    virtual void OnHeadWaitsForDoor() {}

private:
    void Append(PrisonerMover& prisoner) { _prisonerList.emplace_back(&prisoner); }
    void MoveHeadTo(QueueHandler& target);
    /// The head walks to the head point, facing what this queue's kind faces.
    void TargetHead();
    void FaceHeadPoint(PrisonerMover& head, Engine::SceneNode* facing);
    Engine::Task CheckCellDoorOpened();
    static bool Active(const Engine::Component* facility);

    float _spawnTimeOut = 1.0f;
    float _sendTimeOut = 1.0f;
    Engine::Ref<Engine::SceneObject> _firstPoint;
    int _startPoolSize = 5;
    glm::vec3 _offsetPos{0.0f, 0.0f, -1.0f};
    bool _isSuitQueue = false;
    int _countForTutor = 0;
    std::vector<Engine::Ref<QueueHandler>> _queues;
    Engine::Ref<Shop> _shop;
    Engine::Ref<Store> _store;
    Engine::Ref<Store> _cellDoor;
    bool _isInShowerQueue = false;
    Engine::Ref<Engine::SceneObject> _exit;

    std::vector<Engine::Ref<PrisonerMover>> _prisonerList;
    int _counter = 0;
};
