/*
 * Builds the type-erased functions through which reference settings are read and assigned. The
 * object and node lambdas hold the caller's Ref by reference, so a RefField must not outlive the
 * setting it was made from.
 */
#include "Engine/Core/Reflect.h"

#include "Engine/Core/SceneObject.h"

namespace Engine {

namespace {

// Object and node settings both take a scene object; `set` stores what the setting keeps of it.
template <typename Set>
std::function<bool(Tracked*)> AssignSceneObject(Set set) {
    return [set](Tracked* t) {
        if (!t) {
            set(nullptr);
            return true;
        }
        auto* o = dynamic_cast<SceneObject*>(t);
        // A component is a Tracked too, so the kind is checked before `set` runs and a refusal
        // leaves the setting untouched.
        if (!o) return false;
        set(o);
        return true;
    };
}

}  // namespace

RefField MakeObjectRefField(Ref<SceneObject>& ref) {
    return RefField{RefField::Kind::Object, nullptr, [&ref]() -> Tracked* { return ref.Get(); },
                    AssignSceneObject([&ref](SceneObject* o) { ref = o; })};
}

RefField MakeNodeRefField(Ref<SceneNode>& ref) {
    // The test of `ref` comes first because an empty or dead reference has no object to ask for.
    return RefField{RefField::Kind::Node, nullptr, [&ref]() -> Tracked* { return ref ? &ref->Object() : nullptr; },
                    AssignSceneObject([&ref](SceneObject* o) { ref = o ? &o->Node() : nullptr; })};
}

RefField MakeComponentRefField(const std::type_info& type, std::function<Tracked*()> get,
                               std::function<bool(Tracked*)> assign) {
    return RefField{RefField::Kind::Component, &type, std::move(get), std::move(assign)};
}

}  // namespace Engine
