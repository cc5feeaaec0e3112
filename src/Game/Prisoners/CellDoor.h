#pragma once
// The sliding door of a cell: a navigation obstacle that a press on the cell's button opens or closes,
// waiting for the prisoner inside to stand up (opening) or to have walked in (closing).
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Navigation/NavObstacle.h"
#include "IdleGame/Trigger.h"

class Cell;
class PrisonerMover;

/// `IsOpened` changes when a move begins; `Opened` and `Closed` are raised when it ends. The obstacle
/// carves the navigation mesh only while the door is shut (closed or closing) and nobody stands in the
/// doorway (`_trigger`), so an open door never blocks the way in or out, wherever its panel slides.
class CellDoor : public Engine::Component {
public:
    static constexpr const char* TypeName = "CellDoor";

    Engine::Event<> Opened;
    Engine::Event<> Closed;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsOpened() const { return _isOpened; }
    bool IsCarrierOnButton() const { return _isStayed; }

private:
    void OnReached();
    void TryOpen();
    void TryClose();
    void OnExit();
    void OnSendToPool();
    Engine::Task CheckPrisonerSittingState(PrisonerMover* seated);
    Engine::Task CheckPrisonerMoveState(PrisonerMover* walking);
    void Move(glm::vec3 target, Engine::Event<>& action);
    void SetOpened(bool opened);
    void SetDoorwayTaken(bool taken);
    void UpdateCarving();

    float _duration = 0.5f;
    glm::vec3 _targetPosition{1.0f, 0.0f, 0.0f};
    glm::vec3 _defaultPosition{0.0f};
    Engine::Ref<Brenvik::IdleGame::Trigger> _trigger;
    Engine::Ref<Engine::NavObstacle> _obstacle;
    Engine::Ref<Cell> _cell;
    bool _isStayed = false;
    bool _isOpened = false;
    bool _doorwayTaken = false;
    Engine::TaskHandle _checkPrisonerSittingStateInJob;
    Engine::Subscription _sendToPool, _doorwayEnter, _doorwayExit, _reached, _stay, _exit;
};
