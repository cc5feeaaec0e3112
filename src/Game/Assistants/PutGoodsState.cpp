/*
 * Starts a wait on entry that checks the assistant's stack view and raises CapacityEmpty once it
 * is empty; leaving stops the wait, so no late event follows.
 */
#include "Game/Assistants/PutGoodsState.h"

#include "Game/Assistants/StackingAssistent.h"
#include "IdleGame/StackView.h"

void PutGoodsState::OnEnable() {
    _wait = StartTask(WaitForEmptyLoad());
}

void PutGoodsState::OnDisable() {
    _wait.Stop();
}

Engine::Task PutGoodsState::WaitForEmptyLoad() {
    co_await Engine::Wait::Until([this] {
        const StackingAssistent* assistant = Assistant();
        const auto* view = assistant ? assistant->AssistantStack() : nullptr;
        // A missing view counts as not empty, so the wait goes on.
        return view && view->StackablesView().empty();
    });
    CapacityEmpty.Invoke();
}
