/*
 * Ties two floor triggers to two panels through subscriptions taken in OnEnable and dropped in
 * OnDisable. An Enter handler first asks OpenForPlayer, and only a yes sets that room's open flag
 * and starts its shop. Exit handlers go through Close, which acts only on a set flag, so an exit
 * after an entry that opened nothing is ignored.
 */
#include "Game/Economy/RoomsMenu.h"

#include "Ads/AdUtils.h"
#include "Engine/Ui/Button.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Economy/UpgradesShop.h"
#include "IdleGame/Trigger.h"

using Brenvik::IdleGame::Trigger;

void RoomsMenu::Reflect(Engine::Reflector& r) {
    r.Field("_hrPanel", _hrPanel);
    r.Field("_upgradesPanel", _upgradesPanel);
    r.Field("_hrTrigger", _hrTrigger);
    r.Field("_upgradesTrigger", _upgradesTrigger);
}

void RoomsMenu::Awake() {
    _assistantsShop = GetComponent<AssistantsShop>();
    if (Engine::SceneObject* panel = _upgradesPanel.Get())
        _upgradesShop = panel->GetComponent<UpgradesShop>();
}

void RoomsMenu::OnEnable() {
    if (Trigger* hr = _hrTrigger.Get()) {
        _hrEnter = hr->Enter.Subscribe([this, hr] {
            if (!OpenForPlayer(*hr, _hrPanel.Get())) return;
            _hrOpen = true;
            if (AssistantsShop* shop = _assistantsShop.Get()) shop->TryChangeState(false, true);
        });
        _hrExit = hr->Exit.Subscribe([this] { Close(_hrOpen, _hrPanel.Get()); });
    }
    // The exit button shares the flag with the trigger: after a press, the later Exit finds it
    // false and does nothing, and the panel stays hidden until the next accepted Enter.
    if (AssistantsShop* shop = _assistantsShop.Get())
        if (Engine::Button* exit = shop->ExitButton())
            _hrClose = exit->Clicked.Subscribe([this] { Close(_hrOpen, _hrPanel.Get()); });
    if (Trigger* up = _upgradesTrigger.Get()) {
        _upgradesEnter = up->Enter.Subscribe([this, up] {
            if (!OpenForPlayer(*up, _upgradesPanel.Get())) return;
            _upgradesOpen = true;
            AdUtils::ShowBlackAd(GetWorld());
            // Every entry while the player owns no speed step opens the panel guided.
            if (UpgradesShop* shop = _upgradesShop.Get()) shop->TryChangeState(false, true);
        });
        _upgradesExit = up->Exit.Subscribe([this] { Close(_upgradesOpen, _upgradesPanel.Get()); });
    }
}

void RoomsMenu::OnDisable() {
    _hrEnter.Reset();
    _hrExit.Reset();
    _hrClose.Reset();
    _upgradesEnter.Reset();
    _upgradesExit.Reset();
}

bool RoomsMenu::OpenForPlayer(const Trigger& trigger, Engine::SceneObject* panel) {
    if (!trigger.HoldsPlayer()) return false;
    if (panel) panel->SetActive(true);
    return true;
}

// Taking the flag by reference lets one function serve both rooms; it is cleared even when there
// is no panel to hide.
void RoomsMenu::Close(bool& openedForPlayer, Engine::SceneObject* panel) {
    if (!openedForPlayer) return;
    openedForPlayer = false;
    if (panel) panel->SetActive(false);
}
