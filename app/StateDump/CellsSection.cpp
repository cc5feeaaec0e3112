// "cells": every cell: bought (active), its state (free, waiting for the door, seated, stay over,
// leaving), its door, whether its button is pressed, and its sales.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellDoor.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

namespace {

// Tests run from the strongest evidence down: a working queue settles the state first, then the
// list of prisoners, and last the cell's own occupied flag. Changing the order changes the answer,
// since a working cell with a prisoner would also pass the later test.
const char* CellState(const Cell& cell) {
    const CellQueueContainer* queue = cell.Queue();
    const bool hasPrisoner = !cell.Prisoners().empty();
    if (queue != nullptr && queue->IsCellWorking()) {
        // The list is tested before front() is called, as front() on an empty container is
        // undefined. An empty list and a null reference both give a null head, which reads as
        // "stay over".
        const PrisonerMover* head = cell.Prisoners().empty() ? nullptr : cell.Prisoners().front().Get();
        return head != nullptr && head->IsSittingInCell() ? "seated" : "stay over";
    }
    if (hasPrisoner) return queue != nullptr && queue->IsCellBusy() ? "inside" : "waiting for the door";
    // Reached only with an empty list, so a cell that still counts as occupied here is reported as
    // being left.
    return cell.IsPrisonerInCell() ? "leaving" : "free";
}

}  // namespace

nlohmann::ordered_json CellsSection(const Context& context) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    // Passing true takes in switched-off cells too, which is why each entry carries "active".
    for (const Cell* cell : context.world.ActiveScene().FindComponents<Cell>(true)) {
        nlohmann::ordered_json entry;
        entry["path"] = cell->Object().Path();
        entry["active"] = cell->Object().ActiveInHierarchy();
        entry["state"] = CellState(*cell);
        entry["occupied"] = cell->IsPrisonerInCell();
        entry["doorOpened"] = cell->GetCellDoor() != nullptr && cell->GetCellDoor()->IsOpened();
        entry["buttonPressed"] = cell->CheckDoorButton();
        entry["sales"] = cell->SalesMade();
        cells.push_back(std::move(entry));
    }
    return cells;
}

}  // namespace Gaolkeeper::StateDump
