#pragma once
// What a buy zone unlocks: a cell, a shop, an assistant, a copy of a template, a map level.
#include <string>

#include "Engine/Core/Component.h"

namespace Brenvik::IdleGame {

/// The base of everything a buy zone guards. The zone calls `Unlock` once, when it is paid, found
/// paid in its loaded record, or force-unlocked.
class UnlockableObject : public Engine::Component {
public:
    /// Unlocks the thing and returns the scene object that was unlocked. `parent` is the buy zone's
    /// node, `onLoad` is true when the unlock replays a loaded record, `guid` is the zone's key.
    virtual Engine::SceneObject* Unlock(Engine::SceneNode& parent, bool onLoad, const std::string& guid) = 0;
};

}  // namespace Brenvik::IdleGame
