#pragma once
// In the main scene: before its first frame, clears the mark that the main scene was started from
// the loading scene.
#include "Engine/Core/Component.h"

class Timer_ShowBox : public Engine::Component {
public:
    static constexpr const char* TypeName = "Timer_ShowBox";

    void Start() override;
};
