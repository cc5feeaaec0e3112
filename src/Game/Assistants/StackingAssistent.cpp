#include "Game/Assistants/StackingAssistent.h"

#include "Engine/Core/SceneNode.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Task.h"
#include "Game/Assistants/AssistantStateMachine.h"
#include "Game/Prisoners/ConsumersContainer.h"
#include "Game/Prisoners/ProdusersContainer.h"
#include "IdleGame/BoxStackView.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/StackPresenter.h"

namespace {

using Brenvik::IdleGame::StackPresenter;

// The stack presenter on each child of `container`, in child order.
void CollectChildren(const Engine::Component* container, std::vector<Engine::Ref<StackPresenter>>& out) {
    out.clear();
    if (!container) return;
    for (Engine::SceneNode* child : container->Node().Children())
        if (auto* presenter = child->Object().GetComponent<StackPresenter>()) out.emplace_back(presenter);
}

}  // namespace

void StackingAssistent::Reflect(Engine::Reflector& r) {
    Assistant::Reflect(r);
    r.Field("producersContainer", producersContainer);
    r.Field("consumersContainer", consumersContainer);
    r.Field("_delay", _delay, Engine::Range::Duration(3600));
}

void StackingAssistent::Awake() {
    Assistant::Awake();
    _stateMachine = GetComponent<AssistantStateMachine>();
    _assistantStack = GetComponentInChildren<Brenvik::IdleGame::BoxStackView>(true);
    // It loads only at the producer it walks to, and at none before it has chosen one.
    if (auto* carried = StackPresenter()) carried->LoadOnlyFrom(nullptr);
    // Filled when the object is first awake rather than at its first frame: a hire replayed at load
    // may start the state machine before this object's first frame comes.
    CollectChildren(producersContainer.Get(), _producerItemCreators);
    CollectChildren(consumersContainer.Get(), _consumersItemCreators);
}

void StackingAssistent::OnHired() {
    StartTask(StartAfterDelay());
}

Engine::Task StackingAssistent::StartAfterDelay() {
    co_await Engine::Wait::Seconds(_delay);
    if (auto* machine = _stateMachine.Get()) machine->SetEnabled(true);
}
