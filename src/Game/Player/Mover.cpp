/*
 * Caches the last flag the handler sent. The handler is looked up again at each enabling, and the
 * flag survives OnDisable without being updated.
 */
#include "Game/Player/Mover.h"

#include "Game/Player/HandStateHandler.h"

namespace Assets::Source::Stickmans {

void Mover::OnEnable() {
    _stackHandler = GetComponent<Stack::HandStateHandler>();
    if (auto* handler = _stackHandler.Get())
        _handsChanged =
            handler->HandsStateChanged.Subscribe([this](bool isEmptyHand) { SetHandState(isEmptyHand); });
}

void Mover::OnDisable() {
    _handsChanged.Reset();
}

}  // namespace Assets::Source::Stickmans
