/*
 * Collects the door and prisoners of a cell, and passes on the door's Opened event with the cell
 * attached, so a listener to several cells can tell them apart.
 */
#include "Game/Prisoners/ForCreo/Cell.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Prisoners/CellDoor.h"
#include "Game/Prisoners/Prisoner.h"

namespace ForCreo {

void Cell::Reflect(Engine::Reflector& r) {
    r.Field("_prisonersConteiner", _prisonersConteiner);
}

void Cell::Awake() {
    _door = GetComponentInChildren<CellDoor>(true);
    _prisoners.clear();
    // A child without a Prisoner adds a null entry, so indices match child order.
    if (const Engine::SceneNode* container = _prisonersConteiner.Get())
        for (const Engine::SceneNode* child : container->Children())
            _prisoners.emplace_back(child->Object().GetComponent<Prisoner>());
}

void Cell::OnEnable() {
    if (CellDoor* door = _door.Get()) _opened = door->Opened.Subscribe([this] { DoorOpened.Invoke(this); });
}

void Cell::OnDisable() {
    _opened.Reset();
}

}  // namespace ForCreo
