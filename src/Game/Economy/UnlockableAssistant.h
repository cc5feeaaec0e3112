#pragma once
// What an assistant's buy zone unlocks: the assistant, which answers the zone's Unlocked itself.
#include "IdleGame/UnlockableObject.h"

/// Changes nothing: the assistant on this object listens to its buy zone and starts work when
/// hired. Returns its own object.
class UnlockableAssistant : public Brenvik::IdleGame::UnlockableObject {
public:
    static constexpr const char* TypeName = "UnlockableAssistant";

    Engine::SceneObject* Unlock(Engine::SceneNode& /*parent*/, bool /*onLoad*/,
                                const std::string& /*guid*/) override {
        return &Object();
    }
};
