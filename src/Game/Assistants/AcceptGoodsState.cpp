/*
 * Waits while the state is enabled until the stack view holds at least the presenter's capacity,
 * then raises CapacityFulled once per entry.
 */
#include "Game/Assistants/AcceptGoodsState.h"

#include "Game/Assistants/StackingAssistent.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/StackView.h"

void AcceptGoodsState::OnEnable() {
    _wait = StartTask(WaitForFullLoad());
}

void AcceptGoodsState::OnDisable() {
    _wait.Stop();
}

Engine::Task AcceptGoodsState::WaitForFullLoad() {
    co_await Engine::Wait::Until([this] {
        const StackingAssistent* assistant = Assistant();
        const auto* view = assistant ? assistant->AssistantStack() : nullptr;
        const auto* stack = assistant ? assistant->StackPresenter() : nullptr;
        // A missing assistant, view or stack counts as not full, so the wait goes on.
        return view && stack && static_cast<int>(view->StackablesView().size()) >= stack->Capacity();
    });
    CapacityFulled.Invoke();
}
