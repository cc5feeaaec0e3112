#pragma once
// Walks a stacking assistant to the active consumer that holds the fewest items and takes what it
// carries.
#include "Game/Assistants/MoveToTargetState.h"

/// Only consumers that accept one of the carried items are candidates: a consumer of other goods
/// would never empty the assistant's stack. Among equal counts the consumer that comes first in
/// the list wins; the assistant heads for the consumer's own node plus the offset.
class MoveToConsumerState : public MoveToTargetState {
public:
    static constexpr const char* TypeName = "MoveToConsumerState";

protected:
    void CollectCandidates(const StackingAssistent& assistant,
                           std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& out) const override;
    Brenvik::IdleGame::StackPresenter* Choose(
        const std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& sorted) const override {
        return sorted.front().Get();
    }
    Engine::SceneNode* TargetOf(Brenvik::IdleGame::StackPresenter& chosen) const override;
};
