#pragma once
// A volume that reports the prisoners of the pipeline walking into it (a shower cubicle, a cell).
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Volume;
}

namespace Brenvik::IdleGame {

/// Raises `Enter`, `Stay` (each physics step) and `Exit` for every body carrying a `PrisonerMover`;
/// nothing is counted. Its own volume is made a trigger volume when the component is created.
class TriggerForPrisoners : public Engine::Component {
public:
    static constexpr const char* TypeName = "TriggerForPrisoners";

    Engine::Event<> Enter;
    Engine::Event<> Stay;
    Engine::Event<> Exit;

    void Awake() override;
    void OnVolumeEnter(Engine::Volume& other) override;
    void OnVolumeStay(Engine::Volume& other) override;
    void OnVolumeExit(Engine::Volume& other) override;
};

}  // namespace Brenvik::IdleGame
