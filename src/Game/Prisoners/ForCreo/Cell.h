#pragma once
// A cell of a cell scene as its designers lay it out: the prisoners placed in it and its door.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

class CellDoor;
class Prisoner;

namespace ForCreo {

/// The prisoners are the `Prisoner` of each child of `_prisonersConteiner`, in child order, taken when
/// the component is created. `DoorOpened(this)` is raised whenever its door has opened.
class Cell : public Engine::Component {
public:
    static constexpr const char* TypeName = "ForCreo.Cell";

    Engine::Event<Cell*> DoorOpened;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<Prisoner>>& Prisoners() const { return _prisoners; }
    CellDoor* Door() const { return _door.Get(); }

private:
    Engine::Ref<Engine::SceneNode> _prisonersConteiner;
    Engine::Ref<CellDoor> _door;
    std::vector<Engine::Ref<Prisoner>> _prisoners;
    Engine::Subscription _opened;
};

}  // namespace ForCreo
