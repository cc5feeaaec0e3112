/*
 * Every purchase goes through `RevealNext`, whichever zone was bought.
 */
#include "Game/Economy/Level5.h"

void Level5::Unlock(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) {
    RevealNext();
}

void Level5::RevealNext() {
    if (!RevealFirstHidden() || !_isFirst) return;
    RevealFirstHidden();
    _isFirst = false;
}
