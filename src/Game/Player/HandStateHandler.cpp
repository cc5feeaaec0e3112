/*
 * Relays the view's two events as one flag between OnEnable and OnDisable; with no view set, it
 * subscribes to nothing and stays silent.
 */
#include "Game/Player/HandStateHandler.h"

#include "IdleGame/StackView.h"

namespace Assets::Source::Stack {

void HandStateHandler::OnEnable() {
    auto* view = _stackView.Get();
    if (view == nullptr) return;
    _filled = view->Fill.Subscribe([this] { HandsStateChanged.Invoke(false); });
    _emptied = view->Empty.Subscribe([this] { HandsStateChanged.Invoke(true); });
}

void HandStateHandler::OnDisable() {
    _filled.Reset();
    _emptied.Reset();
}

}  // namespace Assets::Source::Stack
