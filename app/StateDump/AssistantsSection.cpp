// "assistants": every assistant, hired or not: its kind, what it is doing, where it is heading and
// what it carries.
#include <map>
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavAgent.h"
#include "Game/Assistants/AssistantState.h"
#include "Game/Assistants/AssistantStateMachine.h"
#include "Game/Assistants/StackingAssistent.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

namespace {

// A stacking assistant's step of its cycle, named by the state its machine runs.
std::string StackingState(const StackingAssistent& assistant) {
    // A state missing from this table is dumped under its own type name, so a new state still
    // appears in the output.
    static const std::map<std::string, std::string> names = {{"MoveToProducerState", "toProducer"},
                                                             {"AcceptGoodsState", "loading"},
                                                             {"MoveToConsumerState", "toConsumer"},
                                                             {"PutGoodsState", "unloading"}};
    const AssistantStateMachine* machine = assistant.StateMachine();
    // A missing or disabled machine counts as having no state, which reads "starting" for a hired
    // assistant and "idle" for any other.
    const AssistantState* state = machine && machine->Enabled() ? machine->CurrentState() : nullptr;
    if (!state) return assistant.IsHired() ? "starting" : "idle";
    const auto name = names.find(state->Type().name);
    return name != names.end() ? name->second : state->Type().name;
}

}  // namespace

// Builds one entry per assistant. ordered_json keeps keys in the order they are first assigned, so
// moving a line below changes the layout of the dump.
nlohmann::ordered_json AssistantsSection(const Context& context) {
    nlohmann::ordered_json assistants = nlohmann::ordered_json::array();
    for (const Assistant* assistant : context.world.ActiveScene().FindComponents<Assistant>(true)) {
        // Null for every assistant that is not a stacking one; all of those are reported as
        // "control", and a further kind would be too.
        const auto* stacking = dynamic_cast<const StackingAssistent*>(assistant);
        const Engine::NavAgent* agent = assistant->Agent();
        // True for an agent that stands on the mesh, even when it is not moving; off the mesh the
        // destination is dumped as null.
        const bool walking = agent != nullptr && agent->IsOnNavMesh();
        nlohmann::ordered_json entry;
        entry["path"] = assistant->Object().Path();
        entry["kind"] = stacking ? "stacking" : "control";
        entry["active"] = assistant->Object().ActiveInHierarchy();
        entry["hired"] = assistant->IsHired();
        entry["state"] = stacking ? StackingState(*stacking) : (assistant->IsHired() ? "working" : "idle");
        const Engine::SceneNode* target = assistant->TargetTransform();
        // The path is wrapped explicitly so that both arms of the conditional have one type.
        // Without a target the key stays, with a null value.
        entry["target"] = target ? nlohmann::ordered_json(target->Object().Path()) : nullptr;
        entry["destination"] = walking ? Vector(agent->Destination()) : nullptr;
        entry["position"] = Vector(assistant->Node().Position());
        // Read on the object: an assistant never switched on has not looked its presenter up yet.
        const auto* stack = assistant->GetComponent<Brenvik::IdleGame::PlayerStackPresenter>();
        // Without a presenter both figures are 0, so a capacity of 0 can also mean that there is
        // no stack.
        entry["carried"] = stack ? stack->Count() : 0;
        entry["capacity"] = stack ? stack->Capacity() : 0;
        entry["speed"] = assistant->Speed();
        assistants.push_back(std::move(entry));
    }
    return assistants;
}

}  // namespace Gaolkeeper::StateDump
