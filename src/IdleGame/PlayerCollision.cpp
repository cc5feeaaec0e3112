/*
 * Looks up the money holder on its own object once, in Awake, and keeps the reference.
 */
#include "IdleGame/PlayerCollision.h"

#include "IdleGame/SoftCurrencyHolder.h"

namespace Brenvik::IdleGame {

void PlayerCollision::Awake() {
    _playerBalance = GetComponent<SoftCurrencyHolder>();
}

}  // namespace Brenvik::IdleGame
