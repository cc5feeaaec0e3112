#pragma once
// Marks the node inside a zone that carries the zone's outline, so the zone's owner can find the
// outline among its children and make it pulse.
#include "Engine/Core/Component.h"

class OutlineZone : public Engine::Component {
public:
    static constexpr const char* TypeName = "OutlineZone";
};
