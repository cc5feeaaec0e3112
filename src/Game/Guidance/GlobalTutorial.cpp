/*
 * Drives the guided part of a new game as a chain of event reactions. OnEnable subscribes to the
 * stack, pools, cell, shop and buy zones; the reactions move a shared arrow counter through
 * ChangeArrows, open doors and unlock level zones. Progress goes to the save presenter along the
 * way, and OnLoaded reads it back to resume or to go straight to the finished state. The live and
 * the restored path both end in Complete, which raises the completion event and switches the
 * object off. Pointer events tell listeners such as the camera switcher where to look.
 */
#include "Game/Guidance/GlobalTutorial.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Engine/Core/SceneNode.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Assistants/Assistant.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Guidance/CameraSwitcher.h"
#include "Game/Guidance/Tutorial.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "Game/Prisoners/Door.h"
#include "Game/Prisoners/ExitClothQueueContainer.h"
#include "Game/Prisoners/QueueHandler.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/Model/StackableObject.h"
#include "IdleGame/NormalBuyZonePresenter.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/PopIn.h"
#include "IdleGame/RoomBuyZone.h"
#include "IdleGame/Trigger.h"
#include "IdleGame/TutorialSavePresenter.h"

using Brenvik::IdleGame::BuyZonePresenter;
using Brenvik::IdleGame::Model::StackableObject;

void GlobalTutorial::Reflect(Engine::Reflector& r) {
    r.Field("_tutorial", _tutorial);
    r.Field("_doors", _doors);
    r.Field("_arrows", _arrows);
    r.Field("_showerMoneySpawner", _showerMoneySpawner);
    r.Field("_exitClothQueue", _exitClothQueue);
    r.Field("_cell", _cell);
    r.Field("_cellQueueContainer", _cellQueueContainer);
    r.Field("_cameraSwitcher", _cameraSwitcher);
    r.Field("_delayCompleted", _delayCompleted, Engine::Range::Duration(600));
    r.Field("_playerStackPresenter", _playerStackPresenter);
    r.Field("_tutorialSavePresenter", _tutorialSavePresenter);
    r.Field("_upgradesShop", _upgradesShop);
    r.Field("_scaleTarget", _scaleTarget, Engine::Range::Size(100));
    r.Field("_durationForOutlines", _durationForOutlines, Engine::Range{0.01, 60});
    r.Field("_targetPools", _targetPools);
    r.Field("_levelBuyZones", _levelBuyZones);
    r.Field("_cellBuyZone", _cellBuyZone);
    r.Field("_hrBuyZone", _hrBuyZone);
    r.Field("_upBuyZone", _upBuyZone);
    r.Field("_assistants", _assistants);
    r.Field("_assistantBuyZones", _assistantBuyZones);
}

void GlobalTutorial::OnEnable() {
    if (!_assistantBuyZones.empty())
        if (auto* zone = _assistantBuyZones[0].Get())
            _assistantUnlocked = zone->Unlocked.Subscribe([this](BuyZonePresenter*) { OnUnlockAssistant(); });
    if (auto* zone = _upBuyZone.Get())
        _upUnlocked = zone->Unlocked.Subscribe([this](BuyZonePresenter*) { OnUnlockHRRoom(); });
    if (Tutorial* tutorial = _tutorial.Get())
        _tutorialCompleted = tutorial->Completed.Subscribe([this] { OnCompleted(); });
    if (auto* saves = _tutorialSavePresenter.Get()) _loaded = saves->Loaded.Subscribe([this] { OnLoaded(); });
    if (UpgradesShop* shop = _upgradesShop.Get())
        _speedUpgraded = shop->SpeedUpgraded.Subscribe([this](int, float, int) { OnPlayerSpeedUpgrades(); });
    if (ExitClothQueueContainer* queue = _exitClothQueue.Get())
        _exitWashEnded = queue->PrisonerWashEnded.Subscribe([this] { OnPrisonerMovingExit(); });
    // The flag follows the player on and off the door button, so OnTimerOver can tell whether to
    // act now or wait.
    if (Cell* cell = _cell.Get()) {
        _buttonReached = cell->DoorButtonReached.Subscribe([this] { _isPlayerStayedButton = true; });
        _buttonExit = cell->DoorButtonExit.Subscribe([this] { _isPlayerStayedButton = false; });
    }
    if (CellQueueContainer* queue = _cellQueueContainer.Get())
        _sendToPool = queue->PrisonerSendToPool.Subscribe([this] { OnTimerOver(); });
    ListenToItems();
    if (auto* stack = _playerStackPresenter.Get())
        _itemRemoved = stack->Removed.Subscribe([this](StackableObject* item) { OnRemoved(item); });
    if (MoneySpawner* spawner = _showerMoneySpawner.Get())
        _moneySpawned = spawner->MoneySpawned.Subscribe([this] { OnShowerMoneySpawned(); });
    _poolAdded.clear();
    for (auto& pool : _targetPools) {
        QueueHandler* queue = pool.Get();
        // A missing pool still gets an empty entry, because StopListeningToPool uses the same
        // index for _poolAdded as for _targetPools.
        _poolAdded.push_back(queue ? queue->PoolPrisonerAdded.Subscribe([this] { OnPoolPrisonerAdded(); })
                                   : Engine::Subscription{});
    }
    _levelUnlocked.clear();
    for (auto& zone : _levelBuyZones)
        if (auto* z = zone.Get())
            _levelUnlocked.push_back(z->Unlocked.Subscribe([this](BuyZonePresenter* p) { OnUnlocked(p); }));
}

// Complete switches the object off, so this also ends the listening once the tutorial is finished.
void GlobalTutorial::OnDisable() {
    for (Engine::Subscription* s :
         {&_assistantUnlocked, &_upUnlocked, &_tutorialCompleted, &_loaded, &_speedUpgraded, &_exitWashEnded,
          &_buttonReached, &_buttonExit, &_sendToPool, &_itemAdded, &_itemRemoved, &_moneySpawned})
        s->Reset();
    _poolAdded.clear();
    _levelUnlocked.clear();
}

Engine::Subscription GlobalTutorial::WhenCompleted(std::function<void()> handler) {
    if (_isCompleted) {
        handler();
        return {};
    }
    // Copies of the lambda share one handler through the pointer. It is taken out before it runs,
    // so a second or nested completion event finds it empty and does nothing.
    auto once = std::make_shared<std::function<void()>>(std::move(handler));
    return GloalTutorialCompleted.Subscribe([once] {
        if (auto run = std::exchange(*once, nullptr)) run();
    });
}

int GlobalTutorial::ActiveArrow() const {
    for (std::size_t i = 0; i < _arrows.size(); ++i)
        if (const Engine::SceneNode* arrow = _arrows[i].Get(); arrow && arrow->Object().ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

const char* GlobalTutorial::Step() const {
    if (_isCompleted) return "completed";
    const Tutorial* tutorial = _tutorial.Get();
    // Without a first tutorial assigned the step reads as running, although OnLoaded restores
    // nothing in that case.
    return tutorial && !tutorial->IsTutorialCompleted() ? "waiting" : "running";
}

// --- reactions, in the order a new game brings them -------------------------------------------

void GlobalTutorial::OnCompleted() {
    ChangeStateDoor(true, false, 0);
    ChangeStateDoor(true, false, 1);
    ChangeArrows(false, true);
}

void GlobalTutorial::OnAdded(StackableObject* item) {
    // Items on other layers do not count. The first match advances the arrow and ends the
    // listening, so picking up more of the same does not advance it again.
    if (!item || item->Layer() != _targetStackableLayer) return;
    _isLoaded = false;
    ChangeArrows(true, true);
    _itemAdded.Reset();
}

void GlobalTutorial::OnRemoved(StackableObject* item) {
    if (!item || item->Layer() != _targetStackableLayer) return;
    _isLoaded = false;
    ChangeArrows(true, false);
    // The next step waits for the following layer: after an item of layer 5 is handed over, only
    // one of layer 6 advances the arrows. OnAdded dropped its subscription, so it is renewed here.
    ++_targetStackableLayer;
    ListenToItems();
}

// The first pay-out opens door 0 and steps the counter without showing the arrow; a later
// ChangeArrows(false, true) reveals it.
void GlobalTutorial::OnShowerMoneySpawned() {
    ChangeStateDoor(false, true, 0);
    ChangeArrows(true, false);
    _moneySpawned.Reset();
}

void GlobalTutorial::OnPoolPrisonerAdded() {
    // The second milestone is split in two. The first prisoner to arrive only presents the
    // upgrades zone and clears _isAssistantsUpgraded, so the check below holds the milestone back
    // until OnPlayerSpeedUpgrades sets the flag and calls this method again.
    if (_currentPool == 1 && _isPoolAddedFirst) {
        if (auto* room = _upBuyZone.Get()) PopUpWithOutline(room->Node(), room->Outline());
        _isAssistantsUpgraded = false;
        _isPoolAddedFirst = false;
        if (auto* room = _upBuyZone.Get()) ShowPointer(&room->Node(), false);
        if (auto* saves = _tutorialSavePresenter.Get()) saves->SetPoollevel(_currentPool);
    }
    if (!_isAssistantsUpgraded) return;
    // A milestone past the last level zone opens nothing (the scene names as many as it has).
    if (static_cast<std::size_t>(_currentLevelBuyZone) >= _levelBuyZones.size()) return;
    if (auto* zone = LevelZone(static_cast<std::size_t>(_currentLevelBuyZone))) zone->Unlock();
    ++_currentLevelBuyZone;
    if (auto* saves = _tutorialSavePresenter.Get()) saves->SetTutorialLevel();
    ChangeArrows(false, true);
    // The pool counter doubles as the index of the pool being left, so it must be used before it
    // is stepped. Each milestone thereby retires one pool.
    StopListeningToPool(static_cast<std::size_t>(_currentPool));
    ++_currentPool;
    if (auto* saves = _tutorialSavePresenter.Get()) saves->SetPoollevel(_currentPool);
}

void GlobalTutorial::OnUnlocked(BuyZonePresenter* zone) {
    // While a save is being restored the unlocks are replays, not progress, so they do not step
    // the counter.
    if (!_isLoaded) ChangeArrows(true, true);
    if (zone == LevelZone(0)) {
        // The counter is set to a fixed step instead of relying on the count, so live play, which
        // has just advanced it, and a restore, which has not, arrive at the same arrow.
        _currentArrow = 2;
        ChangeArrows(false, false);
    } else if (zone == LevelZone(1)) {
        _speedUpgraded.Reset();
        // From here the item steps start at layer 5, whatever layer the earlier hand-overs had
        // reached.
        _targetStackableLayer = 5;
        // Lets the next pool arrival pass the check in OnPoolPrisonerAdded; the speed upgrade is
        // no longer waited for.
        _isAssistantsUpgraded = true;
        _currentArrow = 6;
        ChangeArrows(false, true);
    } else if (zone == LevelZone(2)) {
        // Both must go: OnRemoved would otherwise subscribe to added items again.
        _itemAdded.Reset();
        _itemRemoved.Reset();
        ChangeStateDoor(false, true, 1);
        ChangeArrows(false, false);
        // In live play the counter is 2 when OnPoolPrisonerAdded unlocks this zone and 3 after it.
        // Only OnUnlockAssistant takes it to 4, so a value above 3 means a finished save.
        if (_currentLevelBuyZone > 3) {
            // A finished tutorial being restored: the first assistant is there to be bought.
            if (!_assistants.empty())
                if (Assistant* assistant = _assistants[0].Get()) AnimationScale(assistant->Node());
            if (!_assistantBuyZones.empty())
                if (auto* first = _assistantBuyZones[0].Get()) AnimationScale(first->Node());
            return;
        }
        if (auto* cellZone = _cellBuyZone.Get(); cellZone && !cellZone->Object().ActiveSelf())
            cellZone->Object().SetActive(true);
        _currentArrow = 9;
        ChangeArrows(false, true);
    }
}

// Bound to the unlock of _upBuyZone. It brings the pointer back from that zone to the current
// arrow without advancing the counter.
void GlobalTutorial::OnUnlockHRRoom() {
    ChangeArrows(false, true);
}

void GlobalTutorial::OnPlayerSpeedUpgrades() {
    _isLoaded = false;
    _isAssistantsUpgraded = true;
    ChangeArrows(true, true);
    // Completes the milestone that was held back. The flag has to be set before this call, or the
    // method would return at its check again.
    OnPoolPrisonerAdded();
    _speedUpgraded.Reset();
}

void GlobalTutorial::OnTimerOver() {
    if (_isPlayerStayedButton) {
        ActivateCameraFollowPrisoner();
        return;
    }
    // The hand-over came while the player was off the button, so a task polls the flag until the
    // player steps on it.
    StartTask(WaitForPlayerOnButton());
}

Engine::Task GlobalTutorial::WaitForPlayerOnButton() {
    co_await Engine::Wait::Until([this] { return _isPlayerStayedButton; });
    ActivateCameraFollowPrisoner();
}

void GlobalTutorial::ActivateCameraFollowPrisoner() {
    // Both a waiting task and a later hand-over may get here: the first one does it.
    if (!_sendToPool.Active() && !_buttonReached.Active()) return;
    _sendToPool.Reset();
    _buttonReached.Reset();
    // With the button no longer tracked, _isPlayerStayedButton keeps its last value from here on.
    _buttonExit.Reset();
    ChangeArrows(false, false);
    // Must follow ChangeArrows, which hides the pointer when no arrow is shown. The true flag
    // makes the camera switcher leave the view alone, unless this is its first pointer.
    if (auto* room = _upBuyZone.Get()) ShowPointer(&room->Node(), true);
}

// Presents the first assistant and its buy zone as soon as a prisoner has finished washing; buying
// it leads to OnUnlockAssistant and the end of the tutorial.
void GlobalTutorial::OnPrisonerMovingExit() {
    _isLoaded = false;
    if (!_assistantBuyZones.empty())
        if (auto* zone = _assistantBuyZones[0].Get()) PopUpWithOutline(zone->Node(), zone->Outline());
    if (!_assistants.empty())
        if (Assistant* assistant = _assistants[0].Get()) AnimationScale(assistant->Node());
    if (!_assistantBuyZones.empty())
        if (auto* zone = _assistantBuyZones[0].Get()) ShowPointer(&zone->Node(), true);
    _exitWashEnded.Reset();
}

void GlobalTutorial::OnUnlockAssistant() {
    if (_isCompleted || _isCompleting) return;
    // Blocks a second unlock during the delay, when _isCompleted is not set yet.
    _isCompleting = true;
    ++_currentLevelBuyZone;
    ChangeArrows(false, false);
    // Progress is handed to the save presenter before the delay, so the wait holds back only the
    // remaining zones and the completion event.
    if (auto* saves = _tutorialSavePresenter.Get()) saves->SetTutorialLevel();
    StartTask(CompleteAfterDelay());
}

Engine::Task GlobalTutorial::CompleteAfterDelay() {
    co_await Engine::Wait::Seconds(_delayCompleted);
    ActivateAssistants(false);
    if (auto* hr = _hrBuyZone.Get()) hr->Object().SetActive(true);
    Complete();
}

// --- restoring at load ---------------------------------------------------------------------------

void GlobalTutorial::OnLoaded() {
    const Tutorial* tutorial = _tutorial.Get();
    // Still in the first tutorial: this one starts from the beginning when that one ends.
    if (!tutorial || !tutorial->IsTutorialCompleted()) return;
    const auto& saves = *_tutorialSavePresenter;
    _currentLevelBuyZone = saves.TutorialLevel();
    _currentPool = saves.PoolLevel();
    _currentArrow = saves.ArrowLevel();
    // Set before any zone is unlocked again, as OnUnlocked reads it. The next real step, such as a
    // matching item or the speed upgrade, clears it.
    _isLoaded = true;
    if (_currentPool == 0) {
        // No milestone yet, so the shower's pay-out may not have come: door 0 blocks the way as the
        // end of the first tutorial left it, until the next pay-out opens it.
        ChangeStateDoor(true, false, 0);
        ChangeStateDoor(true, false, 1);
    } else {
        ChangeStateDoor(false, true, 0);
        // The pay-out step is already behind; hearing it again would advance the arrow counter by
        // one too many.
        _moneySpawned.Reset();
    }
    if (_currentLevelBuyZone > 3)
        RestoreCompleted();
    else
        RestoreRunning();
}

void GlobalTutorial::RestoreCompleted() {
    // Done first, so that neither the pointers raised by the replayed unlocks nor the completion
    // event sends the camera on a trip.
    if (CameraSwitcher* switcher = _cameraSwitcher.Get()) switcher->Object().SetActive(false);
    if (auto* cellZone = _cellBuyZone.Get()) cellZone->Unlock();
    ChangeArrows(false, false);
    LoadLevelsBuyZones();
    ActivateAssistants(true);
    if (auto* hr = _hrBuyZone.Get()) hr->Object().SetActive(true);
    if (auto* up = _upBuyZone.Get()) up->Object().SetActive(true);
    Complete();
}

void GlobalTutorial::RestoreRunning() {
    ShowPointer(Arrow(_currentArrow), false);
    LoadLevelsBuyZones();
    ChangeArrows(false, true);
    // Repeats what the passed milestones did: with a pool counter of 2, pools 0 and 1 are dropped
    // and pool 2 is still listened to.
    for (std::size_t i = 0; i < _targetPools.size(); ++i)
        if (static_cast<int>(i) < _currentPool) StopListeningToPool(i);
    // From the speed upgrade on, the upgrades room stays in view (not only at that very step).
    if (_currentPool >= 2)
        if (auto* room = _upBuyZone.Get()) {
            PopUpWithOutline(room->Node(), room->Outline());
            _isPoolAddedFirst = false;
            ChangeArrows(false, true);
        }
}

void GlobalTutorial::Complete() {
    // Set before the event, so a handler that calls WhenCompleted in response runs at once instead
    // of waiting for an event that has passed. The object goes off last, after the listeners have
    // been told.
    _isCompleted = true;
    GloalTutorialCompleted.Invoke();
    Object().SetActive(false);
}

// --- common operations ---------------------------------------------------------------------------

void GlobalTutorial::ChangeArrows(bool isSwitch, bool isActivatedArrow) {
    // Stepping and showing are separate. With the counter at 3, (true, false) moves it to 4 and
    // shows nothing, and a later (false, true) shows arrow 4. The counter is saved on each call,
    // but not whether its arrow was visible.
    if (isSwitch) ++_currentArrow;
    for (auto& arrow : _arrows)
        if (Engine::SceneNode* node = arrow.Get(); node && node->Object().ActiveSelf())
            node->Object().SetActive(false);
    // A counter stepped past the last arrow shows none: the pointer hides instead.
    Engine::SceneNode* arrow = isActivatedArrow ? Arrow(_currentArrow) : nullptr;
    if (arrow) {
        arrow->Object().SetActive(true);
        ShowPointer(arrow, false);
    } else {
        HidePointer();
    }
    if (auto* saves = _tutorialSavePresenter.Get()) saves->SetArrowLevel(_currentArrow);
}

void GlobalTutorial::ShowPointer(Engine::SceneNode* target, bool isHRRoom) {
    // A null target keeps the current pointer; hiding it takes HidePointer.
    if (!target) return;
    _pointerTarget = target;
    PointerShown.Invoke(target, isHRRoom);
}

void GlobalTutorial::HidePointer() {
    _pointerTarget.Reset();
    PointerHidden.Invoke();
}

// Passing (true, false) closes a door and (false, true) opens it. Only door 0 has its obstacle
// switched; for the others the first argument has no effect and just the trigger changes.
void GlobalTutorial::ChangeStateDoor(bool doorObstacleValue, bool triggerValue, std::size_t index) {
    if (index >= _doors.size()) return;
    Door* door = _doors[index].Get();
    if (!door) return;
    if (index == 0)
        if (Engine::NavObstacle* obstacle = door->DoorObstacle()) obstacle->SetEnabled(doorObstacleValue);
    if (Brenvik::IdleGame::Trigger* trigger = door->GetTrigger()) trigger->Object().SetActive(triggerValue);
}

void GlobalTutorial::AnimationScale(Engine::SceneNode& node) {
    Brenvik::IdleGame::PopIn(node, _scaleTarget, _durationForOutlines);
}

// Pulses back and forth without end, since -1 loops means forever.
void GlobalTutorial::AnimationOutline(Engine::SceneNode& node) {
    Engine::Tweens::Scale(node, _scaleTarget, _durationForOutlines)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void GlobalTutorial::PopUpWithOutline(Engine::SceneNode& zone, Engine::SceneNode* outline) {
    AnimationScale(zone);
    // One pulse per outline: a second pop-up of the same zone does not stack another.
    if (outline && Engine::Tweens::CountOf(*outline) == 0) AnimationOutline(*outline);
}

void GlobalTutorial::LoadLevelsBuyZones() {
    // Done is stored as one more than the level zones there are: unlock at most those.
    const std::size_t count =
        std::min(_levelBuyZones.size(), static_cast<std::size_t>(std::max(0, _currentLevelBuyZone)));
    // A stored level of 2 unlocks zones 0 and 1. With three zones and a stored 4, the count is
    // capped at 3.
    for (std::size_t i = 0; i < count; ++i)
        if (auto* zone = LevelZone(i)) zone->Unlock();
}

void GlobalTutorial::ActivateAssistants(bool onLoad) {
    // In live play the first assistant was already presented by OnPrisonerMovingExit, so the loop
    // starts at 1; a restore has to bring in that one as well.
    for (std::size_t i = onLoad ? 0 : 1; i < _assistantBuyZones.size(); ++i) {
        if (auto* zone = _assistantBuyZones[i].Get()) AnimationScale(zone->Node());
        if (i < _assistants.size())
            if (Assistant* assistant = _assistants[i].Get()) AnimationScale(assistant->Node());
    }
}

void GlobalTutorial::ListenToItems() {
    if (auto* stack = _playerStackPresenter.Get())
        _itemAdded = stack->AddedForTutorial.Subscribe([this](StackableObject* item) { OnAdded(item); });
}

void GlobalTutorial::StopListeningToPool(std::size_t index) {
    // The pool counter can step past the last pool, and such an index is ignored.
    if (index < _poolAdded.size()) _poolAdded[index].Reset();
}

Brenvik::IdleGame::LevelBuyZone* GlobalTutorial::LevelZone(std::size_t index) const {
    // Gives null past the end of the list, so OnUnlocked can compare against zones 0 to 2 even
    // when the scene has fewer.
    return index < _levelBuyZones.size() ? _levelBuyZones[index].Get() : nullptr;
}

Engine::SceneNode* GlobalTutorial::Arrow(int index) const {
    // The counter may have been stepped past the last arrow; null then makes ChangeArrows hide the
    // pointer.
    if (index < 0 || static_cast<std::size_t>(index) >= _arrows.size()) return nullptr;
    return _arrows[static_cast<std::size_t>(index)].Get();
}
