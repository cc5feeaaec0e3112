#include "IdleGame/UnlockableReference.h"

#include "Engine/Core/Scene.h"

namespace Brenvik::IdleGame {

namespace {

// The component of `copy` that stands where `original` stands on the object it was copied from.
Engine::Component* Counterpart(const Engine::Component& original, const Engine::SceneObject& copy) {
    const auto& from = original.Object().Components();
    const auto& to = copy.Components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == &original) return to[i].get();
    return nullptr;
}

}  // namespace

Engine::SceneObject* UnlockableReference::Unlock(Engine::SceneNode& parent, bool onLoad,
                                                 const std::string& guid) {
    const Engine::Component* source = _template.Get();
    if (!source) return nullptr;
    Engine::SceneObject& copy = parent.Object().OwnerScene().Instantiate(source->Object(), &parent);
    Unlocked.Invoke(Counterpart(*source, copy), onLoad, guid);
    return &copy;
}

}  // namespace Brenvik::IdleGame
