#pragma once
// The framework's face of the player's mover, which the game supplies (PlayerMovement).
#include "Engine/Core/Component.h"

namespace Brenvik::IdleGame {

/// A body carrying one is the player: stack-interactable zones hand themselves over to it from an
/// assistant. The framework cannot name the game's mover, so the mover derives from this.
class IPlayerMovement : public Engine::Component {
public:
    /// Joystick input moves the player again.
    virtual void EnableMovement() = 0;
    /// Joystick input no longer moves the player.
    virtual void DisableMovement() = 0;
    /// Stops the player where it stands and keeps it there.
    virtual void Finish() = 0;
    /// The same as `Finish`.
    virtual void OnLose() = 0;
};

}  // namespace Brenvik::IdleGame
