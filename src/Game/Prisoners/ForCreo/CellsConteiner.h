#pragma once
// The cells of a cell scene, in child order.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/ForCreo/Cell.h"

namespace ForCreo {

/// Takes the `ForCreo.Cell` of each child when it is created.
class CellsConteiner : public Engine::Component {
public:
    static constexpr const char* TypeName = "ForCreo.CellsConteiner";

    void Awake() override;
    const std::vector<Engine::Ref<Cell>>& Cells() const { return _cells; }

private:
    std::vector<Engine::Ref<Cell>> _cells;
};

}  // namespace ForCreo
