#pragma once
// The map-wide tutorial: once the first tutorial is over it leads the first prisoners through the
// shower, opens the next levels for free at the prisoner-pool milestones, sends the player to the
// upgrades room and the first cell, and ends with the first assistant. Its progress is in the
// tutorial record, written at every step, and restored at load.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/StartOrder.h"

namespace Brenvik::IdleGame {
class AssistantBuyZone;
class BuyZonePresenter;
class LevelBuyZone;
class NormalBuyZonePresenter;
class PlayerStackPresenter;
class RoomBuyZone;
class TutorialSavePresenter;
namespace Model {
class StackableObject;
}
}  // namespace Brenvik::IdleGame
class Assistant;
class CameraSwitcher;
class Cell;
class CellQueueContainer;
class Door;
class ExitClothQueueContainer;
class MoneySpawner;
class QueueHandler;
class Tutorial;
class UpgradesShop;

/// Guide arrows are addressed by a counter (`_currentArrow`) saved at every change; the counter of
/// opened level zones (`_currentLevelBuyZone`, 4 and more once done) and of pool milestones
/// (`_currentPool`) are saved as the tutorial and pool levels. Each reaction runs once per game.
/// Pointing goes out as `PointerShown` / `PointerHidden` (the HUD arrow and the camera follow it);
/// the end, live or found at load, as `GloalTutorialCompleted`, raised once.
class GlobalTutorial : public Engine::Component {
public:
    static constexpr const char* TypeName = "GlobalTutorial";
    static constexpr int ExecutionOrder = Brenvik::IdleGame::StartOrder::MapWideTutorial;
    /// The saved tutorial level from which on the tutorial is done.
    static constexpr int CompletedLevel = 4;

    /// Point at a node (an arrow or a zone); the flag asks the camera not to pan to it.
    Engine::Event<Engine::SceneNode*, bool> PointerShown;
    Engine::Event<> PointerHidden;
    Engine::Event<> GloalTutorialCompleted;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Runs `handler` once, at the completion: at once when it has already happened (a listener
    /// enabled after it), otherwise when it is raised. The subscription ends it early.
    [[nodiscard]] Engine::Subscription WhenCompleted(std::function<void()> handler);

    bool IsCompleted() const { return _isCompleted; }
    int CurrentArrow() const { return _currentArrow; }
    int CurrentLevelBuyZone() const { return _currentLevelBuyZone; }
    int CurrentPool() const { return _currentPool; }
    int TargetStackableLayer() const { return _targetStackableLayer; }
    /// The arrow shown now (-1 when none is).
    int ActiveArrow() const;
    /// The node the pointer points at (none while it is hidden).
    Engine::SceneNode* PointerTarget() const { return _pointerTarget.Get(); }
    /// "waiting" (the first tutorial runs), "running" or "completed".
    const char* Step() const;

private:
    void OnCompleted();
    void OnAdded(Brenvik::IdleGame::Model::StackableObject* item);
    void OnRemoved(Brenvik::IdleGame::Model::StackableObject* item);
    void OnShowerMoneySpawned();
    void OnPoolPrisonerAdded();
    void OnUnlocked(Brenvik::IdleGame::BuyZonePresenter* zone);
    void OnUnlockHRRoom();
    void OnPlayerSpeedUpgrades();
    void OnTimerOver();
    Engine::Task WaitForPlayerOnButton();
    void ActivateCameraFollowPrisoner();
    void OnPrisonerMovingExit();
    void OnUnlockAssistant();
    Engine::Task CompleteAfterDelay();
    void OnLoaded();
    void RestoreCompleted();
    void RestoreRunning();
    void Complete();

    void ChangeArrows(bool isSwitch, bool isActivatedArrow);
    void ShowPointer(Engine::SceneNode* target, bool isHRRoom);
    void HidePointer();
    void ChangeStateDoor(bool doorObstacleValue, bool triggerValue, std::size_t index);
    void AnimationScale(Engine::SceneNode& node);
    void AnimationOutline(Engine::SceneNode& node);
    void PopUpWithOutline(Engine::SceneNode& zone, Engine::SceneNode* outline);
    void LoadLevelsBuyZones();
    void ActivateAssistants(bool onLoad);
    void ListenToItems();
    void StopListeningToPool(std::size_t index);
    Brenvik::IdleGame::LevelBuyZone* LevelZone(std::size_t index) const;
    Engine::SceneNode* Arrow(int index) const;

    Engine::Ref<Tutorial> _tutorial;
    std::vector<Engine::Ref<Door>> _doors;
    std::vector<Engine::Ref<Engine::SceneNode>> _arrows;
    Engine::Ref<MoneySpawner> _showerMoneySpawner;
    Engine::Ref<ExitClothQueueContainer> _exitClothQueue;
    Engine::Ref<Cell> _cell;
    Engine::Ref<CellQueueContainer> _cellQueueContainer;
    Engine::Ref<CameraSwitcher> _cameraSwitcher;
    float _delayCompleted = 2.0f;
    Engine::Ref<Brenvik::IdleGame::PlayerStackPresenter> _playerStackPresenter;
    Engine::Ref<Brenvik::IdleGame::TutorialSavePresenter> _tutorialSavePresenter;
    Engine::Ref<UpgradesShop> _upgradesShop;
    glm::vec3 _scaleTarget{1.2f};
    float _durationForOutlines = 0.5f;
    std::vector<Engine::Ref<QueueHandler>> _targetPools;
    std::vector<Engine::Ref<Brenvik::IdleGame::LevelBuyZone>> _levelBuyZones;
    Engine::Ref<Brenvik::IdleGame::NormalBuyZonePresenter> _cellBuyZone;
    Engine::Ref<Brenvik::IdleGame::RoomBuyZone> _hrBuyZone;
    Engine::Ref<Brenvik::IdleGame::RoomBuyZone> _upBuyZone;
    std::vector<Engine::Ref<Assistant>> _assistants;
    std::vector<Engine::Ref<Brenvik::IdleGame::AssistantBuyZone>> _assistantBuyZones;

    int _currentArrow = 0;
    int _currentLevelBuyZone = 0;
    int _currentPool = 0;
    int _targetStackableLayer = 4;
    bool _isAssistantsUpgraded = true;
    bool _isPlayerStayedButton = false;
    bool _isPoolAddedFirst = true;
    bool _isLoaded = false;
    bool _isCompleted = false;
    bool _isCompleting = false;
    Engine::Ref<Engine::SceneNode> _pointerTarget;

    Engine::Subscription _assistantUnlocked, _upUnlocked, _tutorialCompleted, _loaded, _speedUpgraded,
        _exitWashEnded, _buttonReached, _buttonExit, _sendToPool, _itemAdded, _itemRemoved, _moneySpawned;
    std::vector<Engine::Subscription> _poolAdded;
    std::vector<Engine::Subscription> _levelUnlocked;
};
