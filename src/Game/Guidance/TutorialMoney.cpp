/*
 * Polls the pile from a task begun in Start and ends that task after raising the event, so a pile
 * refilled later is not reported.
 */
#include "Game/Guidance/TutorialMoney.h"

#include "Engine/Core/SceneNode.h"
#include "Game/Economy/Money.h"

void TutorialMoney::Start() {
    _check = StartTask(Check());
}

int TutorialMoney::BillsLeft() const {
    int count = 0;
    for (const Engine::SceneNode* child : Node().Children())
        if (child->Object().GetComponent<Money>()) ++count;
    return count;
}

Engine::Task TutorialMoney::Check() {
    while (true) {
        // Waiting comes first, so even a pile that starts empty is reported half a second later.
        co_await Engine::Wait::Seconds(CheckCooldown);
        if (BillsLeft() == 0) {
            MoneyPullEmpty.Invoke();
            co_return;
        }
    }
}
