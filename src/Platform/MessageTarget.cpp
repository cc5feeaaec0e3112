/*
 * Delivers a text message to the components of one scene object that implement MessageTarget,
 * found by a dynamic cast; the overload taking a name looks the object up first.
 */
#include "Platform/MessageTarget.h"

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace Platform {

bool SendMessageTo(Engine::SceneObject& object, std::string_view operation,
                   std::span<const std::string> args) {
    // A receiver may add or remove components: the list of targets is taken first.
    std::vector<Engine::Ref<Engine::Component>> targets;
    for (auto& component : object.Components())
        if (dynamic_cast<MessageTarget*>(component.get()) && !component->IsDestroying())
            targets.emplace_back(component.get());
    bool taken = false;
    // Each reference is resolved again just before its call, since an earlier receiver may have
    // removed that component. ReceiveMessage stands left of the "||" so that it still runs after
    // another component took the message.
    for (auto& target : targets)
        if (auto* component = target.Get())
            taken = dynamic_cast<MessageTarget*>(component)->ReceiveMessage(operation, args) || taken;
    return taken;
}

bool SendMessageTo(Engine::Scene& scene, std::string_view objectName, std::string_view operation,
                   std::span<const std::string> args) {
    auto* object = scene.FindByName(objectName);
    return object != nullptr && SendMessageTo(*object, operation, args);
}

}  // namespace Platform
