/*
 * Narrows the assistant's consumers to the active ones that can take part of its load; the base
 * class sorts them by count, and the walk goes to the chosen one's node.
 */
#include "Game/Assistants/MoveToConsumerState.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Assistants/StackingAssistent.h"
#include "IdleGame/Model/StackableObject.h"
#include "IdleGame/PlayerStackPresenter.h"

namespace {

bool AcceptsOneOf(Brenvik::IdleGame::StackPresenter& consumer,
                  const Brenvik::IdleGame::StackPresenter* carried) {
    // With nothing carried there is nothing to match, so the load rules out no consumer. Otherwise
    // a single accepted item is enough.
    if (!carried || carried->Count() == 0) return true;
    for (const auto* item : carried->Data())
        if (item && consumer.CanAddToStack(item->Layer())) return true;
    return false;
}

}  // namespace

void MoveToConsumerState::CollectCandidates(
    const StackingAssistent& assistant,
    std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& out) const {
    const Brenvik::IdleGame::StackPresenter* carried = assistant.StackPresenter();
    for (const auto& consumer : assistant.ConsumersItemCreators())
        if (consumer && consumer->Object().ActiveInHierarchy() && AcceptsOneOf(*consumer, carried))
            out.push_back(consumer);
}

Engine::SceneNode* MoveToConsumerState::TargetOf(Brenvik::IdleGame::StackPresenter& chosen) const {
    return &chosen.Node();
}
