#pragma once
// A line of prisoners in a cell scene. A marker: it carries no data and does nothing.
#include "Engine/Core/Component.h"

namespace ForCreo {

class QueuePrisoners : public Engine::Component {
public:
    static constexpr const char* TypeName = "ForCreo.QueuePrisoners";
};

}  // namespace ForCreo
