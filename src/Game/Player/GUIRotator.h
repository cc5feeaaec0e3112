#pragma once
// Turns the guide arrow toward its target each physics step while it has one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class GUIRotator : public Engine::Component {
public:
    static constexpr const char* TypeName = "GUIRotator";

    void Reflect(Engine::Reflector& r) override;
    void FixedUpdate() override;

    /// None stops the turning; the arrow keeps its last direction.
    void ChangeTarget(Engine::SceneNode* target) { _targetFinish = target; }
    Engine::SceneNode* Target() const { return _targetFinish.Get(); }

private:
    Engine::Ref<Engine::SceneNode> _targetFinish;
    Engine::Ref<Engine::SceneNode> _arrow;
};
