#pragma once
// What the two walking states of a stacking assistant share: a search that, once per `_delay`
// seconds, picks a stack among the assistant's candidates and sends the assistant there.
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Task.h"
#include "Game/Assistants/AssistantState.h"

namespace Brenvik::IdleGame {
class StackPresenter;
}

/// The search starts when the state starts and runs until the state's distance transition stops
/// it (leaving the state does not stop it by itself). A pass with no candidate keeps the
/// destination of the pass before.
class MoveToTargetState : public AssistantState {
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    void StopSearch() { _search.Stop(); }
    bool IsSearching() const { return _search.Running(); }
    Engine::SceneNode* Target() const { return _target.Get(); }
    /// Where the assistant is sent: the chosen target plus `_offset`.
    glm::vec3 TargetPosition() const;
    /// The candidates of the last pass.
    const std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& Candidates() const {
        return _stackPresenters;
    }

protected:
    /// The candidates of a pass, in the assistant's list order.
    virtual void CollectCandidates(
        const StackingAssistent& assistant,
        std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& out) const = 0;
    /// The chosen one among candidates sorted by count, ascending and stable.
    virtual Brenvik::IdleGame::StackPresenter* Choose(
        const std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& sorted) const = 0;
    /// The node the assistant walks to at the chosen stack.
    virtual Engine::SceneNode* TargetOf(Brenvik::IdleGame::StackPresenter& chosen) const = 0;
    /// The assistant was just sent to `chosen`.
    virtual void OnChosen(StackingAssistent& /*assistant*/, Brenvik::IdleGame::StackPresenter& /*chosen*/) {}

private:
    Engine::Task Search();
    void Pass();

    float _delay = 1.0f;
    glm::vec3 _offset{0.0f};
    Engine::Ref<Engine::SceneNode> _target;
    Engine::TaskHandle _search;
    std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>> _stackPresenters;
};
