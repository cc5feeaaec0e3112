#pragma once
// The assistant that shuttles goods from the producers it serves to the consumers it serves.
#include <vector>

#include "Game/Assistants/Assistant.h"

namespace Brenvik::IdleGame {
class StackPresenter;
class StackView;
}  // namespace Brenvik::IdleGame
class AssistantStateMachine;
class ConsumersContainer;
class ProdusersContainer;

/// Hired, it waits `_delay` seconds and switches on its state machine, which does the walking. The
/// producers and consumers are the children of the two containers, hidden ones included (the state
/// machine leaves out those not yet unlocked on every search).
class StackingAssistent : public Assistant {
public:
    static constexpr const char* TypeName = "StackingAssistent";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;

    Brenvik::IdleGame::StackView* AssistantStack() const { return _assistantStack.Get(); }
    const std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& ProducerItemCreators() const {
        return _producerItemCreators;
    }
    const std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>>& ConsumersItemCreators() const {
        return _consumersItemCreators;
    }
    AssistantStateMachine* StateMachine() const { return _stateMachine.Get(); }

protected:
    void OnHired() override;

private:
    Engine::Task StartAfterDelay();

    Engine::Ref<ProdusersContainer> producersContainer;
    Engine::Ref<ConsumersContainer> consumersContainer;
    float _delay = 0.0f;
    Engine::Ref<Brenvik::IdleGame::StackView> _assistantStack;
    Engine::Ref<AssistantStateMachine> _stateMachine;
    std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>> _producerItemCreators;
    std::vector<Engine::Ref<Brenvik::IdleGame::StackPresenter>> _consumersItemCreators;
};
