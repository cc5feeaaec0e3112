#pragma once
// Drives a figure's animation through named parameters (floats, bools and triggers), as the game
// sets them ("Speed", "IsMoving"); the window's animation player reads them and plays the clips of
// `_controller`. A parameter is known by its name or by its id (`IdOf("Speed")`), and takes its
// kind from the first value set; setting another kind on it is an error. Reading a parameter that
// was never set gives 0 or false.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {

class AnimationController : public Component {
public:
    static constexpr const char* TypeName = "AnimationController";

    enum class ParameterKind { Float, Bool, Trigger };
    struct Parameter {
        int id;
        std::string name;  // empty when only ever set by id
        ParameterKind kind;
        float value;  // a bool or a pending trigger reads 1
    };

    /// The id of a parameter name; the same name always gives the same id.
    static int IdOf(std::string_view name);

    void SetFloat(std::string_view name, float value);
    /// A float already set takes the new value here: the walkers' speed is set every step.
    void SetFloat(int id, float value) {
        for (Parameter& p : _parameters)
            if (p.id == id && p.kind == ParameterKind::Float) {
                p.value = value;
                return;
            }
        Set(id, {}, ParameterKind::Float, value);
    }
    float GetFloat(std::string_view name) const { return GetFloat(IdOf(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(IdOf(name)); }
    bool GetBool(int id) const;
    /// A trigger stays set until the animation takes it (`ConsumeTrigger`) or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(IdOf(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(IdOf(name)); }
    bool IsTriggerSet(int id) const;
    /// For the animation player: true (and the trigger cleared) if it was set.
    bool ConsumeTrigger(int id);

    /// Every parameter set so far, in the order they were first set.
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    /// The parameter with this id, of any kind, or null if it was never set.
    const Parameter* ParameterOf(int id) const;
    /// The animation set the window plays (a scene setting).
    const std::string& ControllerName() const { return _controller; }

    void Reflect(Reflector& r) override { r.Field("_controller", _controller); }

private:
    void Set(int id, std::string_view name, ParameterKind kind, float value);
    Parameter* Find(int id);
    const Parameter* Find(int id, ParameterKind kind) const;

    std::string _controller;
    // A figure has a handful of parameters, set every step: a short list searched in order beats
    // hashing.
    std::vector<Parameter> _parameters;
};

}  // namespace Engine
