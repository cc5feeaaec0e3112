#pragma once
// A marker of the ad layer placed in the scene; it has no behaviour.
#include "Engine/Core/Component.h"

class AD30 : public Engine::Component {
public:
    static constexpr const char* TypeName = "AD30";
};
