#pragma once
// Walks the player over the navigation mesh in the direction of the on-screen joystick.
#include "Engine/Input/Joystick.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/IPlayerMovement.h"

/// Each frame while it may move, sends the agent to a point just ahead: the joystick vector turned
/// by 45 degrees about the vertical (the map is seen from a corner), and turns the body to face it;
/// with the joystick at rest that point is the player's own, so the agent stops. The agent walks
/// there at its own speed (the saved stats set it) and leaves the turning to this component. Its
/// presence marks the body as the player for the stack-interactable zones.
class PlayerMovement : public Brenvik::IdleGame::IPlayerMovement {
public:
    static constexpr const char* TypeName = "PlayerMovement";
    /// cos 45 degrees: both joystick axes contribute this much to each map axis.
    static constexpr float Diagonal = 0.70710677f;

    void Reflect(Engine::Reflector& r) override { r.Field("_joystick", _joystick); }
    void Awake() override;
    void Start() override;
    void Update() override;

    void EnableMovement() override { _canMove = true; }
    void DisableMovement() override { _canMove = false; }
    /// Stops the player where it stands, joystick or not, until `EnableMovement`.
    void Finish() override;
    void OnLose() override { Finish(); }

    bool CanMove() const { return _canMove; }

private:
    Engine::Ref<Engine::Joystick> _joystick;
    Engine::Ref<Engine::NavAgent> _navMeshAgent;
    bool _canMove = false;
};
