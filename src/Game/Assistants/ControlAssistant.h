#pragma once
// The assistant that works the cell doors: hired, it walks to its post; from then on the cells
// controller on the same object sends it from door button to door button.
#include "Game/Assistants/Assistant.h"

class ControlAssistant : public Assistant {
public:
    static constexpr const char* TypeName = "ControlAssistant";

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnHired() override;

private:
    Engine::Task WalkToPost(int movesAtHire);

    Engine::Ref<Engine::SceneNode> _target;
    float _delay = 3.0f;
    Engine::Ref<Engine::SceneNode> _arrow;
};
