/*
 * Writes the remaining cost into the text field, if one is set, and hides the tag by switching off
 * its whole object.
 */
#include "IdleGame/BuyZoneView.h"

#include <string>

#include "Engine/Ui/TextField.h"

namespace Brenvik::IdleGame {

void BuyZoneView::Reflect(Engine::Reflector& r) {
    r.Field("_currentCost", _currentCost);
}

void BuyZoneView::RenderCost(int value) {
    if (Engine::TextField* text = _currentCost.Get()) text->SetText("$" + std::to_string(value));
}

void BuyZoneView::Hide() {
    Object().SetActive(false);
}

}  // namespace Brenvik::IdleGame
