#pragma once
// The floor button in front of a cell: pressed while the player or an assistant stands on it.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class SceneNode;
class Volume;
}  // namespace Engine

namespace ForCreo {

/// Every carrier (a body with a PlayerCollision or an AssistantCollision) inside is tracked: the
/// button is pressed when the first steps on (`Reached`), stays pressed while any is there (`Stay`
/// each physics step) and is released when the last has left (`Exit`). A carrier that vanishes
/// without leaving (destroyed, deactivated) counts as gone.
class DoorButton : public Engine::Component {
public:
    static constexpr const char* TypeName = "DoorButton";

    Engine::Event<> Reached;
    Engine::Event<> Stay;
    Engine::Event<> Exit;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnVolumeEnter(Engine::Volume& other) override;
    void OnVolumeExit(Engine::Volume& other) override;

    bool IsReached() const { return _isReached; }
    int Carriers() const { return static_cast<int>(_carriers.size()); }

private:
    static bool IsCarrier(const Engine::Volume& body);
    void ChangeButtonState(bool pressed);
    void ForgetGone();

    Engine::Ref<Engine::SceneNode> _button;
    bool _isReached = false;
    std::vector<Engine::Ref<Engine::Volume>> _carriers;
};

}  // namespace ForCreo
