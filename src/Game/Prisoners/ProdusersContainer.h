#pragma once
// A marker without data or behaviour that scenes put on objects for others to find.
#include "Engine/Core/Component.h"

/// The node whose children are the producers a stacking assistant serves.
class ProdusersContainer : public Engine::Component {
public:
    static constexpr const char* TypeName = "ProdusersContainer";
};
