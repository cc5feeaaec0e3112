#pragma once
// The parent of a cell scene's line points. A marker: it carries no data and does nothing.
#include "Engine/Core/Component.h"

namespace ForCreo {

class PointsConteiner : public Engine::Component {
public:
    static constexpr const char* TypeName = "ForCreo.PointsConteiner";
};

}  // namespace ForCreo
