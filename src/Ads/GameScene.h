#pragma once
// Marks the main scene for the publisher kit: before its first frame the kit's loading panel is
// hidden and its on-screen log turned off.
#include "Engine/Core/Component.h"

class GameScene : public Engine::Component {
public:
    static constexpr const char* TypeName = "GameScene";

    void Start() override;
};
