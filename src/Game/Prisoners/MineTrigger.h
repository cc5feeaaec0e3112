#pragma once
// A marker without data or behaviour that scenes put on objects for others to find.
#include "Engine/Core/Component.h"

/// The volume of a mine.
class MineTrigger : public Engine::Component {
public:
    static constexpr const char* TypeName = "MineTrigger";
};
