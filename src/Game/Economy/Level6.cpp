/*
 * Calls `UnlockNextLevelZone` before `RevealNext`, which may clear `_isFirst`.
 */
#include "Game/Economy/Level6.h"

void Level6::Unlock(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) {
    if (_isFirst) UnlockNextLevelZone();
    RevealNext();
}
