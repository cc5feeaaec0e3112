/*
 * Supplies what an assistant's zone does once it unlocks, whether by payment, loaded record or
 * direct call.
 */
#include "IdleGame/AssistantBuyZone.h"

#include "IdleGame/AssistantsSavePresenter.h"

namespace Brenvik::IdleGame {

void AssistantBuyZone::Reflect(Engine::Reflector& r) {
    BuyZonePresenter::Reflect(r);
    r.Field("_outline", _outline);
    r.Field("_number", _number, Engine::Range::Count(1000));
    r.Field("_assistantsSavePresenter", _assistantsSavePresenter);
}

void AssistantBuyZone::OnBuyedAction() {
    // Runs again whenever a paid zone is loaded; `ChangeCount` then leaves a count of `_number` or
    // more as it is.
    if (AssistantsSavePresenter* saves = _assistantsSavePresenter.Get()) saves->ChangeCount(_number);
    Object().SetActive(false);
}

}  // namespace Brenvik::IdleGame
