#pragma once
// The keyboard's input axes as a direction source.
#include "IdleGame/Examples/PlayerInput.h"

namespace Brenvik::IdleGame::Examples {

/// Reads the "Horizontal" and "Vertical" axes each frame; zero before the first frame.
class KeyboardInput : public PlayerInput {
public:
    static constexpr const char* TypeName = "KeyboardInput";

    void Update() override;
    glm::vec2 Direction() const override { return _direction; }

private:
    glm::vec2 _direction{0.0f, 0.0f};
};

}  // namespace Brenvik::IdleGame::Examples
