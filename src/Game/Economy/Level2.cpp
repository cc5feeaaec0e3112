#include "Game/Economy/Level2.h"

void Level2::Unlock(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) {
    if (!_isFourthLevelOpened) return;
    // The four zones revealed at once are paid first; only purchases beyond them reveal more.
    if (++_counter >= RevealedAtOnce) RevealFirstHidden();
}

void Level2::OnGloalTutorialCompleted() {
    _isFourthLevelOpened = true;
    for (int i = 0; i < RevealedAtOnce; ++i)
        if (!RevealFirstHidden()) break;
}
