#pragma once
// Hides a guide arrow for good the first time someone steps into the trigger on the same object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Brenvik::IdleGame {
class Trigger;
}

class ArrowStateChanger : public Engine::Component {
public:
    static constexpr const char* TypeName = "ArrowStateChanger";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnter();

    Engine::Ref<Engine::SceneNode> _arrow;
    Engine::Ref<Brenvik::IdleGame::Trigger> _trigger;
    Engine::Subscription _enter;
    bool _done = false;
};
