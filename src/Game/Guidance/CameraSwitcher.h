#pragma once
// Takes the view away from the player for a few seconds to show something new (the bus, a place a
// guide arrow points at, the first assistant, a prisoner leaving the first cell, the upgrades room,
// the whole map), then gives it back. The on-screen joystick is off and let go meanwhile.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Joystick;
class VirtualCamera;
}  // namespace Engine
namespace Brenvik::IdleGame {
class AssistantBuyZone;
class BuyZonePresenter;
}  // namespace Brenvik::IdleGame
class Cell;
class CellQueueContainer;
class GlobalTutorial;
class UpgradesShop;

/// Switches by giving one of its virtual cameras priority 1 and the others 0; the camera brain
/// blends the view. Cameras by index: 0 the player, 1 a target set at run time, 2 the first
/// assistant, 3 a prisoner set at run time, 4 the map overview, 5 the bus. Several returns may be
/// pending at once; each ends on the player's camera with the joystick on, so the last one decides.
/// The first camera is chosen when the switcher is created, so it does not depend on whether the
/// switcher is switched off before its first frame.
class CameraSwitcher : public Engine::Component {
public:
    static constexpr const char* TypeName = "CameraSwitcher";
    static constexpr int PriorityValue = 1;
    static constexpr int NotPriorityValue = 0;
    static constexpr int PlayerCamNumber = 0;
    static constexpr int TargetCamNumber = 1;
    static constexpr int AssistantCamNumber = 2;
    static constexpr int PrisonerCamNumber = 3;
    static constexpr int AllViewCamFollow = 4;
    static constexpr int BusCamFollow = 5;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A guide pointer: the first one shows the bus; a later one without the hiring-room flag shows
    /// its target for `_delayChangeCamera`.
    void OnPointerShown(Engine::SceneNode* target, bool isHRZone);
    /// The first assistant was bought: it is shown.
    void OnAssistantUnlock();
    /// The first cell's queue reports a prisoner: the prisoner camera follows it (no switch yet).
    void OnPrisonerEmptyed(Engine::SceneNode* prisoner);
    /// The first cell is free again after a release: the prisoner, then the first assistant's zone.
    void OnPoolPrisonerAdded();
    /// The first speed upgrade: the target camera once more, and the upgrades panel hidden.
    void OnShopUpgraded();
    /// The map-wide tutorial is done: every pending switch is dropped and the overview is shown.
    void OnTutorialCompleted();

    /// The camera with priority 1 (-1 before any switch).
    int CurrentCamera() const { return _current; }
    Engine::VirtualCamera* Camera(int index) const;

private:
    void ChangeCamera(int target);
    void ChangeStateJoystick(bool value);
    void Run(Engine::Task task);
    Engine::Task DelayChangeCamera(int target, float delay);
    Engine::Task FollowTarget(int target, float delay, float delayBackCam);
    Engine::Task FollowPrisoner(int target, float delay);

    std::vector<Engine::Ref<Engine::VirtualCamera>> _virtualCameras;
    Engine::Ref<GlobalTutorial> _globalTutorial;
    float _delayChangeCamera = 3.0f;
    Engine::Ref<Engine::Joystick> _joystick;
    Engine::Ref<UpgradesShop> _upgradesShop;
    Engine::Ref<Engine::SceneNode> _upPanel;
    Engine::Ref<CellQueueContainer> _queueContainer;
    Engine::Ref<Cell> _cell;
    Engine::Ref<Brenvik::IdleGame::AssistantBuyZone> _assistantBuyZone;
    float _delayAssistantMovingFollow = 6.0f;
    float _delayPrisonerMovingFollow = 14.0f;
    float _delayAllViewMovingFollow = 4.0f;
    float _delayBusMovingFollow = 5.0f;

    bool _isFirst = true;
    bool _prisonerFollowed = false;
    bool _poolPrisonerSeen = false;
    int _current = -1;
    std::vector<Engine::TaskHandle> _tasks;
    Engine::Subscription _assistantUnlocked, _speedUpgraded, _tutorialCompleted, _pointerShown,
        _prisonerEmptyed, _cellSentToPool;
};
