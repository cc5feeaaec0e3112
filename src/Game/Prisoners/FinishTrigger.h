#pragma once
// The exit volume: prisoners who walk into it have left the pipeline.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

class PrisonerMover;
namespace Engine {
class Volume;
}

/// Raises `Reached(prisoner)` each physics step while a body carrying a `PrisonerMover` stays inside.
class FinishTrigger : public Engine::Component {
public:
    static constexpr const char* TypeName = "FinishTrigger";

    Engine::Event<PrisonerMover*> Reached;

    void Awake() override;
    void OnVolumeEnter(Engine::Volume& other) override { Report(other); }
    void OnVolumeStay(Engine::Volume& other) override { Report(other); }

private:
    void Report(Engine::Volume& other);
};
