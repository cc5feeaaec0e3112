#pragma once
// A place in a cell scene's line that a prisoner takes.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

class Prisoner;
namespace Engine {
class Volume;
}

namespace ForCreo {

/// Its own volume (made a trigger volume when created) tells whether a prisoner stands on the point.
class PrisonersQueuePoint : public Engine::Component {
public:
    static constexpr const char* TypeName = "ForCreo.PrisonersQueuePoint";

    Engine::Event<Prisoner*> TriggerIn;
    Engine::Event<Prisoner*> TriggerOut;

    void Awake() override;
    void OnVolumeEnter(Engine::Volume& other) override;
    void OnVolumeExit(Engine::Volume& other) override;

    bool IsEmpty() const { return _isEmpty; }
    /// Reserves the point for a prisoner on its way.
    void TakePosition() { _isEmpty = false; }

private:
    bool _isEmpty = true;
};

}  // namespace ForCreo
