#pragma once
// The mark of the player's body.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Brenvik::IdleGame {

class SoftCurrencyHolder;

/// Carried by the player's body: triggers (and the cell door buttons) recognise the player by it. It
/// knows the player's money holder on the same object, which the money piles pay into.
class PlayerCollision final : public Engine::Component {
public:
    static constexpr const char* TypeName = "PlayerCollision";

    void Awake() override;

    /// The money holder on this object, found when the component is created; null if there is none.
    SoftCurrencyHolder* PlayerBalance() const { return _playerBalance.Get(); }

private:
    Engine::Ref<SoftCurrencyHolder> _playerBalance;
};

}  // namespace Brenvik::IdleGame
