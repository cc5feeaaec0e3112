/*
 * Offers the active producers to the base class's search, points it at the pick-up trigger of the
 * one chosen, and ties the assistant's loading to that producer.
 */
#include "Game/Assistants/MoveToProducerState.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Assistants/StackingAssistent.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/StackPresenterTrigger.h"

void MoveToProducerState::CollectCandidates(
    const StackingAssistent& assistant,
    std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& out) const {
    // A producer not unlocked yet is hidden, and so left out.
    for (const auto& producer : assistant.ProducerItemCreators())
        if (producer && producer->Object().ActiveInHierarchy()) out.push_back(producer);
}

Engine::SceneNode* MoveToProducerState::TargetOf(Brenvik::IdleGame::StackPresenter& chosen) const {
    auto* trigger = chosen.GetComponentInChildren<Brenvik::IdleGame::StackPresenterTrigger>(true);
    // Without a trigger the result is null, and the pass ends before OnChosen, leaving the target
    // and the loading source as they were.
    return trigger ? &trigger->Node() : nullptr;
}

void MoveToProducerState::OnChosen(StackingAssistent& assistant, Brenvik::IdleGame::StackPresenter& chosen) {
    if (auto* carried = assistant.StackPresenter()) carried->LoadOnlyFrom(&chosen);
}
