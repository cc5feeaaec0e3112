#pragma once
// The source of a two-axis direction that example movers read.
#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"

namespace Brenvik::IdleGame::Examples {

/// A direction in -1..1 per axis: x to the right, y forward.
class PlayerInput : public Engine::Component {
public:
    virtual glm::vec2 Direction() const = 0;
};

}  // namespace Brenvik::IdleGame::Examples
