#pragma once
// The one instance of a component type in a world (the ad layer's singletons), kept as a checked
// reference in a world service: it reads as none once that component is destroyed.
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

template <typename T>
struct WorldInstance {
    Engine::Ref<T> instance;

    static T* Get(Engine::World& world) { return world.Service<WorldInstance>().instance.Get(); }
    static void Set(Engine::World& world, T* component) {
        world.Service<WorldInstance>().instance = component;
    }
};
