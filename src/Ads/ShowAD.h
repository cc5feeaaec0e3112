#pragma once
// A marker of the ad layer placed in the scene; it has no behaviour.
#include "Engine/Core/Component.h"

class ShowAD : public Engine::Component {
public:
    static constexpr const char* TypeName = "ShowAD";
};
