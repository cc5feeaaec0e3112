#pragma once
// What a buy zone unlocks when it makes something new: a copy of a template under the zone.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/UnlockableObject.h"

namespace Brenvik::IdleGame {

/// Copies the object of `_template` (a component of a prefab) as a child of the buy zone and raises
/// `Unlocked` with the copy's counterpart of that component. A zone unlocks once, so one zone makes
/// one copy.
class UnlockableReference : public UnlockableObject {
public:
    static constexpr const char* TypeName = "UnlockableReference";

    /// The copy's component, whether the unlock replays a loaded record, the zone's key.
    Engine::Event<Engine::Component*, bool, std::string> Unlocked;

    void Reflect(Engine::Reflector& r) override { r.Field("_template", _template); }
    /// None (and no event) when no template is set.
    Engine::SceneObject* Unlock(Engine::SceneNode& parent, bool onLoad, const std::string& guid) override;

private:
    Engine::Ref<Engine::Component> _template;
};

}  // namespace Brenvik::IdleGame
