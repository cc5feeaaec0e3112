#pragma once
// Binds a button to an operation of a scene object: each click sends `_method` to `_target` (the
// button's own object unless set), as the scene wires the ad panels' buttons.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Ui/Button.h"

class ButtonMessage : public Engine::Component {
public:
    static constexpr const char* TypeName = "ButtonMessage";

    void Reflect(Engine::Reflector& r) override {
        r.Field("_button", _button);
        r.Field("_target", _target);
        r.Field("_method", _method);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Send();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::SceneObject> _target;
    std::string _method;
    Engine::Subscription _clicked;
};
