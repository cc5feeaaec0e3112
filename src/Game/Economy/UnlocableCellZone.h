#pragma once
// What a cell's buy zone unlocks: the cell.
#include "Engine/Core/Ref.h"
#include "IdleGame/UnlockableObject.h"

/// Switches on `_cell`, the cell's object with its door, button and queue.
class UnlocableCellZone : public Brenvik::IdleGame::UnlockableObject {
public:
    static constexpr const char* TypeName = "UnlocableCellZone";

    void Reflect(Engine::Reflector& r) override { r.Field("_cell", _cell); }
    Engine::SceneObject* Unlock(Engine::SceneNode& parent, bool onLoad, const std::string& guid) override;

private:
    Engine::Ref<Engine::SceneObject> _cell;
};
