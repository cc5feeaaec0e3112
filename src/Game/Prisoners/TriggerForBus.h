#pragma once
// The mark of the volume where the arriving bus starts braking. It has no data; its own volume is
// made a trigger volume when the component is created.
#include "Engine/Core/Component.h"
#include "Engine/Physics/Volume.h"

class TriggerForBus : public Engine::Component {
public:
    static constexpr const char* TypeName = "TriggerForBus";

    void Awake() override {
        if (auto* volume = GetComponent<Engine::Volume>()) volume->SetTrigger(true);
    }
};
