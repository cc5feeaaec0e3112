/*
 * Samples both axes once per `Update` into `_direction`, so reads between two updates get the same
 * value.
 */
#include "IdleGame/Examples/KeyboardInput.h"

#include "Engine/Input/Input.h"
#include "Engine/Core/World.h"

namespace Brenvik::IdleGame::Examples {

void KeyboardInput::Update() {
    const Engine::Input& input = GetWorld().Service<Engine::Input>();
    _direction = {input.Axis("Horizontal"), input.Axis("Vertical")};
}

}  // namespace Brenvik::IdleGame::Examples
