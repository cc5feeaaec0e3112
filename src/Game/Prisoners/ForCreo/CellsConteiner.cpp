/*
 * Lists the cells among its direct children; children without one are skipped and leave no gap.
 */
#include "Game/Prisoners/ForCreo/CellsConteiner.h"

#include "Engine/Core/SceneObject.h"

namespace ForCreo {

void CellsConteiner::Awake() {
    _cells.clear();
    for (const Engine::SceneNode* child : Node().Children())
        if (Cell* cell = child->Object().GetComponent<Cell>()) _cells.emplace_back(cell);
}

}  // namespace ForCreo
