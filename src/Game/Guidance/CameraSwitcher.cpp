/*
 * Turns events from the tutorial, the shop, the assistant zone and the first cell into timed
 * camera trips. Run starts a coroutine that waits and ends in DelayChangeCamera, where the
 * joystick comes back and the player's camera is raised. Trips are not queued: a new one starts
 * while older ones are still counting down, and the handles kept in _tasks let OnTutorialCompleted
 * stop them. The one-time flags outlive a disable, while the subscriptions are made again in
 * OnEnable.
 */
#include "Game/Guidance/CameraSwitcher.h"

#include <algorithm>

#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Input/Joystick.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "IdleGame/AssistantBuyZone.h"

void CameraSwitcher::Reflect(Engine::Reflector& r) {
    r.Field("_virtualCameras", _virtualCameras);
    r.Field("_globalTutorial", _globalTutorial);
    r.Field("_delayChangeCamera", _delayChangeCamera, Engine::Range::Duration(600));
    r.Field("_joystick", _joystick);
    r.Field("_upgradesShop", _upgradesShop);
    r.Field("_upPanel", _upPanel);
    r.Field("_queueContainer", _queueContainer);
    r.Field("_cell", _cell);
    r.Field("_assistantBuyZone", _assistantBuyZone);
    r.Field("_delayAssistantMovingFollow", _delayAssistantMovingFollow, Engine::Range::Duration(600));
    r.Field("_delayPrisonerMovingFollow", _delayPrisonerMovingFollow, Engine::Range::Duration(600));
    r.Field("_delayAllViewMovingFollow", _delayAllViewMovingFollow, Engine::Range::Duration(600));
    r.Field("_delayBusMovingFollow", _delayBusMovingFollow, Engine::Range::Duration(600));
}

void CameraSwitcher::Awake() {
    ChangeCamera(PlayerCamNumber);
}

void CameraSwitcher::OnEnable() {
    if (auto* zone = _assistantBuyZone.Get())
        _assistantUnlocked =
            zone->Unlocked.Subscribe([this](Brenvik::IdleGame::BuyZonePresenter*) { OnAssistantUnlock(); });
    if (UpgradesShop* shop = _upgradesShop.Get())
        _speedUpgraded = shop->SpeedUpgraded.Subscribe([this](int, float, int) { OnShopUpgraded(); });
    if (GlobalTutorial* tutorial = _globalTutorial.Get()) {
        _tutorialCompleted = tutorial->GloalTutorialCompleted.Subscribe([this] { OnTutorialCompleted(); });
        _pointerShown = tutorial->PointerShown.Subscribe(
            [this](Engine::SceneNode* target, bool isHRZone) { OnPointerShown(target, isHRZone); });
    }
    if (CellQueueContainer* queue = _queueContainer.Get())
        _prisonerEmptyed =
            queue->PrisonerEmptyed.Subscribe([this](PrisonerMover* prisoner, CellQueueContainer*) {
                OnPrisonerEmptyed(prisoner ? &prisoner->Node() : nullptr);
            });
    if (Cell* cell = _cell.Get())
        _cellSentToPool = cell->PrisonerSendToPool.Subscribe([this] { OnPoolPrisonerAdded(); });
}

void CameraSwitcher::OnDisable() {
    _assistantUnlocked.Reset();
    _speedUpgraded.Reset();
    _tutorialCompleted.Reset();
    _pointerShown.Reset();
    _prisonerEmptyed.Reset();
    _cellSentToPool.Reset();
}

// An index outside the list gives null just as an unset slot does, so callers test the result. The
// -1 that CurrentCamera reports before any switch is covered too.
Engine::VirtualCamera* CameraSwitcher::Camera(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _virtualCameras.size()) return nullptr;
    return _virtualCameras[static_cast<std::size_t>(index)].Get();
}

void CameraSwitcher::OnPointerShown(Engine::SceneNode* target, bool isHRZone) {
    if (_isFirst) {
        // The first pointer comes with the end of the first tutorial: the arriving bus is shown.
        _isFirst = false;
        ChangeStateJoystick(false);
        // With the default of 5 seconds the bus is in view for that long; the extra return delay
        // is 0.
        Run(FollowTarget(BusCamFollow, _delayBusMovingFollow, 0.0f));
        return;
    }
    // Tested after the first-pointer branch, so the very first pointer shows the bus whatever its
    // flag says.
    if (isHRZone) return;
    if (Engine::VirtualCamera* camera = Camera(TargetCamNumber)) camera->SetFollowTarget(target);
    ChangeStateJoystick(false);
    ChangeCamera(TargetCamNumber);
    Run(DelayChangeCamera(PlayerCamNumber, _delayChangeCamera));
}

void CameraSwitcher::OnAssistantUnlock() {
    ChangeStateJoystick(false);
    Run(FollowTarget(AssistantCamNumber, _delayAssistantMovingFollow, 0.0f));
}

void CameraSwitcher::OnPrisonerEmptyed(Engine::SceneNode* prisoner) {
    // Only the first prisoner the first cell's queue reports is followed.
    if (_prisonerFollowed) return;
    _prisonerFollowed = true;
    if (Engine::VirtualCamera* camera = Camera(PrisonerCamNumber)) camera->SetFollowTarget(prisoner);
}

void CameraSwitcher::OnPoolPrisonerAdded() {
    if (_poolPrisonerSeen) return;
    _poolPrisonerSeen = true;
    ChangeStateJoystick(false);
    // The target camera is aimed now because the second leg of FollowPrisoner switches to it. A
    // pointer shown in the meantime can aim it elsewhere.
    if (Engine::VirtualCamera* camera = Camera(TargetCamNumber))
        if (auto* zone = _assistantBuyZone.Get()) camera->SetFollowTarget(&zone->Node());
    Run(FollowPrisoner(PrisonerCamNumber, _delayPrisonerMovingFollow));
}

void CameraSwitcher::OnShopUpgraded() {
    if (Engine::SceneNode* panel = _upPanel.Get()) panel->Object().SetActive(false);
    // No follow target is set here, so the camera shows whatever it was last aimed at.
    ChangeCamera(TargetCamNumber);
    Run(DelayChangeCamera(PlayerCamNumber, _delayChangeCamera));
    _speedUpgraded.Reset();
}

void CameraSwitcher::OnTutorialCompleted() {
    // A return still counting down would cut the overview short: one with 2 seconds left would
    // bring back the player's camera halfway through the default 4 seconds.
    for (Engine::TaskHandle& task : _tasks) task.Stop();
    _tasks.clear();
    ChangeStateJoystick(false);
    Run(FollowTarget(AllViewCamFollow, _delayAllViewMovingFollow, 0.0f));
}

// Lowers the others in the same pass, so at most one camera holds the raised priority. A null slot
// is skipped, yet _current still records the requested index.
void CameraSwitcher::ChangeCamera(int target) {
    for (std::size_t i = 0; i < _virtualCameras.size(); ++i)
        if (Engine::VirtualCamera* camera = _virtualCameras[i].Get())
            camera->SetPriority(static_cast<int>(i) == target ? PriorityValue : NotPriorityValue);
    _current = target;
}

void CameraSwitcher::ChangeStateJoystick(bool value) {
    Engine::Joystick* joystick = _joystick.Get();
    if (!joystick) return;
    joystick->SetEnabled(value);
    // A finger held on the joystick would keep the player walking while the camera is away.
    if (!value) joystick->Release();
}

void CameraSwitcher::Run(Engine::Task task) {
    // Finished handles are dropped before the new one is added, so the list does not grow with
    // every trip.
    std::erase_if(_tasks, [](const Engine::TaskHandle& handle) { return !handle.Running(); });
    _tasks.push_back(StartTask(std::move(task)));
}

Engine::Task CameraSwitcher::DelayChangeCamera(int target, float delay) {
    co_await Engine::Wait::Seconds(delay);
    ChangeStateJoystick(true);
    ChangeCamera(target);
}

// The camera stays up for both delays added together, since the second wait happens inside
// DelayChangeCamera before it switches back.
Engine::Task CameraSwitcher::FollowTarget(int target, float delay, float delayBackCam) {
    ChangeCamera(target);
    co_await Engine::Wait::Seconds(delay);
    co_await DelayChangeCamera(PlayerCamNumber, delayBackCam);
}

// With the defaults the prisoner is shown for 14 seconds, then the target camera for 3 + 3
// seconds, so the player gets control back after 20.
Engine::Task CameraSwitcher::FollowPrisoner(int target, float delay) {
    ChangeCamera(target);
    co_await Engine::Wait::Seconds(delay);
    co_await FollowTarget(TargetCamNumber, _delayChangeCamera, _delayChangeCamera);
}
