/*
 * Keeps animation parameters in one list, every kind stored as a float, and turns names into
 * integer ids by hashing. The setters here go through Set, which adds a parameter on first use and
 * refuses a change of kind. The getters go through the kind-checked Find, so a parameter of
 * another kind reads as 0 or false, just like an unset one.
 */
#include "Engine/Visual/AnimationController.h"

#include <utility>

#include "Engine/Core/Errors.h"

namespace Engine {

namespace {
const char* KindName(AnimationController::ParameterKind kind) {
    switch (kind) {
        case AnimationController::ParameterKind::Float:
            return "float";
        case AnimationController::ParameterKind::Bool:
            return "bool";
        case AnimationController::ParameterKind::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

int AnimationController::IdOf(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t h = 2166136261u;
    // Unsigned, so a byte such as 0xC3 changes only the low eight bits in the xor; sign-extended
    // to 0xFFFFFFC3 it would flip the upper bits too and give another id.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Ids use the full 32 bits, so they may be negative. Two names with the same hash would share
    // one parameter.
    return static_cast<int>(h);
}

AnimationController::Parameter* AnimationController::Find(int id) {
    return const_cast<Parameter*>(std::as_const(*this).ParameterOf(id));
}

const AnimationController::Parameter* AnimationController::ParameterOf(int id) const {
    for (const Parameter& p : _parameters)
        if (p.id == id) return &p;
    return nullptr;
}

void AnimationController::Set(int id, std::string_view name, ParameterKind kind, float value) {
    // Looked up first: a parameter set every step (a walker's speed) builds no name again.
    Parameter* p = Find(id);
    if (p == nullptr) {
        // Growing the list may move it, so a pointer from Find or ParameterOf must not be kept
        // across the first set of another parameter.
        _parameters.push_back(Parameter{id, std::string(name), kind, value});
        return;
    }
    // Checked before anything is written, so a refused set leaves the parameter's name and value
    // as they were.
    if (p->kind != kind)
        throw InvalidOperationError("animation parameter '" +
                                    (p->name.empty() ? std::to_string(id) : p->name) + "' is a " +
                                    KindName(p->kind) + ", not a " + KindName(kind));
    // Set by id alone, a parameter has no name to learn: assigning the empty one again each step
    // would build a string for nothing.
    if (p->name.empty() && !name.empty()) p->name = std::string(name);
    p->value = value;
}

const AnimationController::Parameter* AnimationController::Find(int id, ParameterKind kind) const {
    const Parameter* p = ParameterOf(id);
    return p && p->kind == kind ? p : nullptr;
}

void AnimationController::SetFloat(std::string_view name, float value) {
    Set(IdOf(name), name, ParameterKind::Float, value);
}
float AnimationController::GetFloat(int id) const {
    const Parameter* p = Find(id, ParameterKind::Float);
    return p ? p->value : 0.0f;
}

void AnimationController::SetBool(std::string_view name, bool value) {
    Set(IdOf(name), name, ParameterKind::Bool, value ? 1.0f : 0.0f);
}
void AnimationController::SetBool(int id, bool value) {
    Set(id, {}, ParameterKind::Bool, value ? 1.0f : 0.0f);
}
bool AnimationController::GetBool(int id) const {
    const Parameter* p = Find(id, ParameterKind::Bool);
    return p && p->value != 0.0f;
}

void AnimationController::SetTrigger(std::string_view name) {
    Set(IdOf(name), name, ParameterKind::Trigger, 1.0f);
}
void AnimationController::SetTrigger(int id) {
    Set(id, {}, ParameterKind::Trigger, 1.0f);
}
void AnimationController::ResetTrigger(int id) {
    // Resetting an id that was never set adds it as a trigger with value 0, which fixes its kind.
    Set(id, {}, ParameterKind::Trigger, 0.0f);
}
bool AnimationController::IsTriggerSet(int id) const {
    const Parameter* p = Find(id, ParameterKind::Trigger);
    return p && p->value != 0.0f;
}

bool AnimationController::ConsumeTrigger(int id) {
    if (!IsTriggerSet(id)) return false;
    // IsTriggerSet has just found this id, so the lookup cannot give null.
    Find(id)->value = 0.0f;
    return true;
}

}  // namespace Engine
