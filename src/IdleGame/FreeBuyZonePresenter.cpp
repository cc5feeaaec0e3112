#include "IdleGame/FreeBuyZonePresenter.h"

#include "IdleGame/FadingButton.h"

namespace Brenvik::IdleGame {

void FreeBuyZonePresenter::Reflect(Engine::Reflector& r) {
    BuyZonePresenter::Reflect(r);
    r.Field("_unlockButton", _unlockButton);
}

void FreeBuyZonePresenter::OnEnabled() {
    if (FadingButton* button = _unlockButton.Get())
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
}

void FreeBuyZonePresenter::OnEnter() {
    if (FadingButton* button = _unlockButton.Get()) button->Enable();
}

void FreeBuyZonePresenter::OnExit() {
    if (FadingButton* button = _unlockButton.Get()) button->Disable();
}

void FreeBuyZonePresenter::OnClicked() {
    // A press can only come before the record is read if the button was shown by hand; the zone
    // then has nothing to pay yet.
    if (!_freeBuyZone || IsUnlocked()) return;
    _freeBuyZone->ReduceCost(_freeBuyZone->TotalCost(), _freeBuyZone->TotalCost());
    _freeBuyZone->Save();
}

}  // namespace Brenvik::IdleGame
