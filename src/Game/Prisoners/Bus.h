#pragma once
// The bus that brings prisoners: it drives to its stop, brakes with smoke, opens its door while the
// start pool takes prisoners off it, drives away, and is placed back at its start for the next trip.
#include <string_view>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Visual/ParticleEffect.h"
#include "Game/Prisoners/StartPool.h"

class GlobalTutorial;

/// The first trip always lets prisoners out for `_timeToCloseDoor` seconds; every later trip waits at
/// the stop, smoke on, until the map-wide tutorial (`_globalTutorial`) has completed, and from then on each
/// stop lasts 5 seconds. A waiting bus also lets prisoners out once every prisoner of the start pool's
/// pool is back in it: with nobody left in the prison the tutorial could never go on. The door panel
/// (`_door`, optional) slides to
/// `_doorOpenedPosition` while the door is open.
class Bus : public Engine::Component {
public:
    static constexpr const char* TypeName = "Bus";

    enum class State { Driving, Braking, DoorOpen, Waiting, Leaving };

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnVolumeEnter(Engine::Volume& other) override;

    /// The map-wide tutorial has completed: stops last 5 s from now on, and a bus waiting at its
    /// stop opens its door at once.
    void OnTutorialCompleted();

    State CurrentState() const { return _state; }
    static std::string_view StateName(State state);
    /// Trips begun, the first included.
    int Trips() const { return _trips; }
    bool IsTutorialCompleted() const { return _isTutorialCompleted; }

private:
    void OpenDoor();
    void CloseDoor();
    void RefreshWay();
    void ShowSmoke(bool on);
    void SlideDoor(bool open);
    bool IsPrisonEmpty() const;

    Engine::Ref<Engine::SceneObject> _travelPoint;
    Engine::Ref<Engine::SceneObject> _outPoint;
    float _timeToCloseDoor = 3.0f;
    float _breakPower = 0.001f;
    float _timeToRefreshWay = 5.0f;
    Engine::Ref<StartPool> _startPool;
    Engine::Ref<Engine::ParticleEffect> _leftSmoke;
    Engine::Ref<Engine::ParticleEffect> _rightSmoke;
    Engine::Ref<Engine::SceneNode> _door;
    glm::vec3 _doorOpenedPosition{0.0f, 0.0f, 1.2f};
    glm::vec3 _doorClosedPosition{0.0f};
    float _doorSlideDuration = 0.4f;
    Engine::Ref<GlobalTutorial> _globalTutorial;
    Engine::Subscription _tutorialCompleted;

    Engine::Ref<Engine::NavAgent> _agent;
    glm::vec3 _startPosition{0.0f};
    bool _brakePressed = false;
    bool _doorOpened = false;
    float _startSpeed = 0.0f;
    bool _isFirst = true;
    bool _isTutorialCompleted = false;
    State _state = State::Driving;
    int _trips = 0;
};
