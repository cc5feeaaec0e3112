#pragma once
// What the engine knows of a component type: its name, how to make one, and its execution order
// (lower runs first in every lifecycle pass; ties go in scene order).
//
// A component type declares its order as `static constexpr int ExecutionOrder = -10;` and may
// declare its scene-file name as `static constexpr const char* TypeName = "StackPresenter";`.
// Which of the per-frame hooks and volume reports it declares is read off the type, so the frame
// loop and the physics visit only the components that have something to run. A type the game
// looks for often, of which a scene holds few, declares `static constexpr bool ListedInScene = true;`
// and the scene keeps a list of them (Scene::FindListed).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Engine {

class Component;
class Volume;

struct ComponentType {
    std::string name;
    std::type_index type;
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    /// The type, or a class between it and Component, declares Update, FixedUpdate, LateUpdate.
    bool update = true;
    bool fixedUpdate = true;
    bool lateUpdate = true;
    /// The type, or a class between it and Component, declares OnVolumeEnter, Stay, Exit.
    bool volumeEnter = true;
    bool volumeStay = true;
    bool volumeExit = true;
    /// The scene keeps every component of this type in a list of its own.
    bool listed = false;

    template <typename T>
    static const ComponentType& Of();
};

std::string DemangledTypeName(const std::type_info& type);

/// A type the scene keeps a list of.
template <typename T>
concept ListedComponent = requires {
    requires T::ListedInScene;
};

template <typename T>
const ComponentType& ComponentType::Of() {
    static const ComponentType info = [] {
        int order = 0;
        if constexpr (requires { T::ExecutionOrder; }) order = T::ExecutionOrder;
        std::string name;
        if constexpr (requires { T::TypeName; })
            name = T::TypeName;
        else
            name = DemangledTypeName(typeid(T));
        // A hook nobody below Component declares is still Component's own empty one.
        using Hook = void (Component::*)();
        using VolumeHook = void (Component::*)(Volume&);
        return ComponentType{name,
                             std::type_index(typeid(T)),
                             order,
                             [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                             !std::is_same_v<decltype(&T::Update), Hook>,
                             !std::is_same_v<decltype(&T::FixedUpdate), Hook>,
                             !std::is_same_v<decltype(&T::LateUpdate), Hook>,
                             !std::is_same_v<decltype(&T::OnVolumeEnter), VolumeHook>,
                             !std::is_same_v<decltype(&T::OnVolumeStay), VolumeHook>,
                             !std::is_same_v<decltype(&T::OnVolumeExit), VolumeHook>,
                             ListedComponent<T>};
    }();
    return info;
}

}  // namespace Engine
