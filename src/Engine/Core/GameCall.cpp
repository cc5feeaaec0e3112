/*
 * Hands an exception caught at a hook or event handler to the FaultReport service of the world it
 * belongs to, naming the component at fault where one is known.
 */
#include "Engine/Core/GameCall.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/FaultReport.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace Engine {

std::shared_ptr<TrackedControl> RunningOwner() {
    Component* running = RunningComponent();
    return running ? running->Control() : nullptr;
}

void ReportCaught(const Component* component, const SceneObject* object, std::string_view call) {
    if (component) object = &component->Object();
    // A bare throw needs an exception in flight: outside a catch block it would terminate the
    // program.
    if (!object) throw;
    object->OwnerScene().GetWorld().Service<FaultReport>().Caught(component, object, call);
}

void ReportHandlerCaught(const std::shared_ptr<TrackedControl>& owner) {
    const auto* component = owner ? dynamic_cast<const Component*>(owner->target) : nullptr;
    ReportCaught(component ? component : RunningComponent(), nullptr, "an event handler");
}

}  // namespace Engine
