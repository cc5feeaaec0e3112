#pragma once
// A marker without data or behaviour that scenes put on objects for others to find.
#include "Engine/Core/Component.h"

/// The node whose children are the consumers a stacking assistant serves.
class ConsumersContainer : public Engine::Component {
public:
    static constexpr const char* TypeName = "ConsumersContainer";
};
