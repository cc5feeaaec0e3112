/*
 * Runs the bus through a repeating trip. Entering the trigger volume sets `_brakePressed`, and
 * only then does `Update` slow the bus and look for its arrival. From the opened door on, timers
 * take over: `OpenDoor` schedules `CloseDoor`, which schedules `RefreshWay`, which starts the next
 * trip. `CloseDoor` clears the flags of the stop, so the next one begins afresh.
 */
#include "Game/Prisoners/Bus.h"

#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Physics/Volume.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Prisoners/TriggerForBus.h"

void Bus::Reflect(Engine::Reflector& r) {
    r.Field("_travelPoint", _travelPoint);
    r.Field("_outPoint", _outPoint);
    r.Field("_timeToCloseDoor", _timeToCloseDoor, Engine::Range{0.01, 3600});
    r.Field("_breakPower", _breakPower, Engine::Range{0, 1000});
    r.Field("_timeToRefreshWay", _timeToRefreshWay, Engine::Range{0.01, 3600});
    r.Field("_startPool", _startPool);
    r.Field("_leftSmoke", _leftSmoke);
    r.Field("_rightSmoke", _rightSmoke);
    r.Field("_door", _door);
    r.Field("_doorOpenedPosition", _doorOpenedPosition, Engine::Range::Coordinate(100));
    r.Field("_doorClosedPosition", _doorClosedPosition, Engine::Range::Coordinate(100));
    r.Field("_doorSlideDuration", _doorSlideDuration, Engine::Range::Duration(60));
    r.Field("_globalTutorial", _globalTutorial);
}

void Bus::OnEnable() {
    // A tutorial found done before the bus was switched on still counts.
    if (GlobalTutorial* tutorial = _globalTutorial.Get())
        _tutorialCompleted = tutorial->WhenCompleted([this] { OnTutorialCompleted(); });
}

void Bus::OnDisable() {
    _tutorialCompleted.Reset();
}

std::string_view Bus::StateName(State state) {
    switch (state) {
        case State::Driving:
            return "driving";
        case State::Braking:
            return "braking";
        case State::DoorOpen:
            return "door open";
        case State::Waiting:
            return "waiting";
        case State::Leaving:
            return "leaving";
    }
    return "driving";
}

void Bus::Start() {
    _agent = GetComponent<Engine::NavAgent>();
    _startPosition = Node().Position();
    Engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr) return;
    // Braking lowers the agent's speed, so the driving speed is kept here for `CloseDoor` and
    // `RefreshWay` to restore.
    _startSpeed = agent->Speed();
    _trips = 1;
    if (const auto* stop = _travelPoint.Get()) agent->SetDestination(stop->Node().Position());
}

void Bus::OnVolumeEnter(Engine::Volume& other) {
    // Once braking, further triggers are ignored until `CloseDoor` clears the flag.
    if (other.Object().GetComponent<TriggerForBus>() == nullptr || _brakePressed) return;
    ShowSmoke(true);
    _brakePressed = true;
    _state = State::Braking;
}

void Bus::Update() {
    Engine::NavAgent* agent = _agent.Get();
    if (!_brakePressed || agent == nullptr) return;
    // Opening changes the state, so this fires once per wait.
    if (_state == State::Waiting && IsPrisonEmpty()) OpenDoor();
    // `_doorOpened` means that the arrival has been handled, even if `OpenDoor` chose to wait.
    // Without it every frame at the stop would call `OpenDoor` again and schedule another closing.
    if (!_doorOpened && agent->RemainingDistance() <= agent->StoppingDistance()) {
        _doorOpened = true;
        OpenDoor();
    }
    // The floor of 1 keeps the bus rolling until it reaches the stop. At speed 1.5, with a power
    // of 2 and a frame of 0.5 s, the result would be 0.5 and is raised to 1.
    if (agent->Speed() > 1.0f)
        agent->SetSpeed(std::max(1.0f, agent->Speed() - _breakPower * GetTime().DeltaTime()));
}

void Bus::OpenDoor() {
    // Waiting schedules no closing: the bus stays until `Update` or `OnTutorialCompleted` calls
    // this again with one of the three conditions changed.
    if (!_isFirst && !_isTutorialCompleted && !IsPrisonEmpty()) {
        _state = State::Waiting;
        return;
    }
    _state = State::DoorOpen;
    SlideDoor(true);
    if (auto* pool = _startPool.Get()) pool->SetWorking(true);
    Invoke(_timeToCloseDoor, [this] { CloseDoor(); });
}

void Bus::CloseDoor() {
    _isFirst = false;
    if (auto* pool = _startPool.Get()) pool->SetWorking(false);
    // With this cleared `Update` does nothing, so the leaving bus is neither braked nor taken for
    // one that has arrived.
    _brakePressed = false;
    _doorOpened = false;
    ShowSmoke(false);
    SlideDoor(false);
    _state = State::Leaving;
    if (Engine::NavAgent* agent = _agent.Get()) {
        agent->SetSpeed(_startSpeed);
        if (const auto* out = _outPoint.Get()) agent->SetDestination(out->Node().Position());
    }
    // The return goes by time, not by arrival: the bus is moved back wherever it is by then.
    Invoke(_timeToRefreshWay, [this] { RefreshWay(); });
}

void Bus::RefreshWay() {
    Engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr) return;
    // Moved first, so that the way to the stop is planned from the start position.
    agent->Warp(_startPosition);
    agent->SetSpeed(_startSpeed);
    if (const auto* stop = _travelPoint.Get()) agent->SetDestination(stop->Node().Position());
    _state = State::Driving;
    ++_trips;
}

void Bus::OnTutorialCompleted() {
    if (_isTutorialCompleted) return;
    // Replaces the configured stop time for good.
    _timeToCloseDoor = 5.0f;
    _isTutorialCompleted = true;
    // Only a bus standing at its stop opens at once; one on its first trip, or driving, opens at the
    // next stop.
    if (!_isFirst && _state == State::Waiting) OpenDoor();
}

bool Bus::IsPrisonEmpty() const {
    const StartPool* start = _startPool.Get();
    const PrisonersConteiner* pool = start != nullptr ? start->Pool() : nullptr;
    // The size test matters because an empty pool would otherwise pass as 0 == 0. With 10
    // prisoners, 10 inactive means an empty prison, while 9 means one is still out.
    return pool != nullptr && pool->Size() > 0 && pool->InactiveCount() == pool->Size();
}

void Bus::ShowSmoke(bool on) {
    for (auto* smoke : {_leftSmoke.Get(), _rightSmoke.Get()})
        if (smoke != nullptr) smoke->Object().SetActive(on);
}

void Bus::SlideDoor(bool open) {
    if (Engine::SceneNode* door = _door.Get())
        Engine::Tweens::LocalMove(*door, open ? _doorOpenedPosition : _doorClosedPosition,
                                  _doorSlideDuration);
}
