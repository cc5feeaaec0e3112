/*
 * Runs a repeating search whose choices come from the subclass: each pass collects candidates,
 * sorts them by item count, lets the subclass pick one and its node, and sends the assistant
 * there.
 */
#include "Game/Assistants/MoveToTargetState.h"

#include <algorithm>

#include "Engine/Core/SceneNode.h"
#include "Game/Assistants/StackingAssistent.h"
#include "IdleGame/StackPresenter.h"

void MoveToTargetState::Reflect(Engine::Reflector& r) {
    AssistantState::Reflect(r);
    r.Field("_delay", _delay, Engine::Range{0.02, 3600});
    r.Field("_offset", _offset, Engine::Range::Coordinate(1000));
}

void MoveToTargetState::OnEnable() {
    // A search can outlive its state's stay, so re-entry must not start a second one beside it.
    if (!_search.Running()) _search = StartTask(Search());
}

glm::vec3 MoveToTargetState::TargetPosition() const {
    const Engine::SceneNode* target = _target.Get();
    return (target ? target->Position() : glm::vec3(0.0f)) + _offset;
}

Engine::Task MoveToTargetState::Search() {
    for (;;) {
        Pass();
        co_await Engine::Wait::Seconds(_delay);
    }
}

void MoveToTargetState::Pass() {
    StackingAssistent* assistant = Assistant();
    if (!assistant) return;
    _stackPresenters.clear();
    CollectCandidates(*assistant, _stackPresenters);
    // Entries are dereferenced here, so CollectCandidates must add no empty ones. Counts 4, 2, 4
    // sort with the third candidate last.
    std::stable_sort(_stackPresenters.begin(), _stackPresenters.end(),
                     [](const auto& a, const auto& b) { return a->Count() < b->Count(); });
    if (_stackPresenters.empty()) return;
    Brenvik::IdleGame::StackPresenter* chosen = Choose(_stackPresenters);
    Engine::SceneNode* target = chosen ? TargetOf(*chosen) : nullptr;
    if (!target) return;
    // Must be set before TargetPosition() below, which reads it.
    _target = target;
    OnChosen(*assistant, *chosen);
    assistant->ChangeTargetTransform(target);
    assistant->Move(TargetPosition());
}
