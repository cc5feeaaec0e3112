#pragma once
// Makes the camera on the same object render a depth texture as well.
#include "Engine/Core/Component.h"

class EnableDepth : public Engine::Component {
public:
    static constexpr const char* TypeName = "EnableDepth";

    void Awake() override;
};
