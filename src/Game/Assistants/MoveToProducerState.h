#pragma once
// Walks a stacking assistant to the active producer that holds the most items.
#include "Game/Assistants/MoveToTargetState.h"

/// The assistant heads for the chosen producer's pick-up zone (the first stack trigger in its
/// hierarchy); among equal counts the producer that comes last in the list wins.
class MoveToProducerState : public MoveToTargetState {
public:
    static constexpr const char* TypeName = "MoveToProducerState";

protected:
    void CollectCandidates(const StackingAssistent& assistant,
                           std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& out) const override;
    Brenvik::IdleGame::StackPresenter* Choose(
        const std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& sorted) const override {
        return sorted.back().Get();
    }
    Engine::SceneNode* TargetOf(Brenvik::IdleGame::StackPresenter& chosen) const override;
    /// From now on only the chosen producer loads the assistant, not one it crosses on its way.
    void OnChosen(StackingAssistent& assistant, Brenvik::IdleGame::StackPresenter& chosen) override;
};
