/*
 * Activates the referenced cell and returns it, or returns null when none is set.
 */
#include "Game/Economy/UnlocableCellZone.h"

Engine::SceneObject* UnlocableCellZone::Unlock(Engine::SceneNode& /*parent*/, bool /*onLoad*/,
                                               const std::string& /*guid*/) {
    Engine::SceneObject* cell = _cell.Get();
    if (cell) cell->SetActive(true);
    return cell;
}
