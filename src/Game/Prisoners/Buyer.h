#pragma once
// Marks a body that buys at a shop when it stands in the shop's buyer volume.
#include "Engine/Core/Component.h"

class Buyer : public Engine::Component {
public:
    static constexpr const char* TypeName = "Buyer";
};
