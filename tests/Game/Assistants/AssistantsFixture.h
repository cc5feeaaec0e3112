/*
 * Loads a small scene into a TestWorld and gives tests short ways to reach objects by path, stock
 * a stack, read an assistant's state and have the player pay a zone. The constructor only loads; a
 * test calls `world.Start()` itself, which leaves room to switch objects off first. Lookups throw
 * when a path or component is not there, so a wrong path ends the test at that point. Building a
 * second world on the same store plays the part of a restart.
 */
#pragma once
// Two stacking assistants with their buy zones, two producers (uniforms, meals) and two shelves on
// an open floor (tests/scenes/Assistants.scene.json), loaded as the game loads its scenes.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Assistants/AssistantState.h"
#include "Game/Assistants/AssistantStateMachine.h"
#include "Game/Assistants/StackingAssistent.h"
#include "GameComponents.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "IdleGame/StorageStackPresenter.h"

namespace TestSupport {

struct AssistantsWorld {
    std::shared_ptr<Engine::PreferenceStore> store;
    Engine::TestWorld world;
    // Counts on across Fill calls, so each item gets its own name: Item1, Item2 and so on.
    int items = 0;

    explicit AssistantsWorld(
        std::shared_ptr<Engine::PreferenceStore> prefs = std::make_shared<Engine::MemoryPreferenceStore>(),
        bool reverseTies = false)
        : store(prefs), world(0, prefs) {
        // Set before the scene is loaded, so the order is in place before any of its objects
        // exist.
        world.GetScene().SetReverseTies(reverseTies);
        const auto file = std::filesystem::path(GK_TEST_SCENES_DIR) / "Assistants.scene.json";
        const auto result = MakeGameSceneLoader().LoadFile(world.GetScene(), file);
        // ASSERT macros return from the function and cannot be used in a constructor, so a failed
        // load throws with the loader's message.
        if (!result.Ok()) throw std::runtime_error(result.Message());
    }
    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* object = world.GetScene().Find(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::logic_error("no component at " + path);
        return *component;
    }
    StackingAssistent& Assistant(const char* name) {
        return Get<StackingAssistent>(std::string("/Workers/") + name);
    }
    Brenvik::IdleGame::StackPresenter& Stack(const std::string& path) {
        return Get<Brenvik::IdleGame::StorageStackPresenter>(path);
    }
    /// `count` fresh items of `layer` put on the stack at `path`.
    void Fill(const std::string& path, int layer, int count) {
        auto& stack = Stack(path);
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& object = world.GetScene().CreateObject("Item" + std::to_string(++items));
            // The item stays inactive while its component is added and its layer is written, so it
            // is switched on with the right layer and only then stacked.
            object.SetActive(false);
            auto* item = object.AddComponent<Brenvik::IdleGame::StackableObjectPresenter>();
            SetSetting(*item, "_layer", layer);
            object.SetActive(true);
            stack.AddToStack(item->Stackable());
        }
    }
    /// The type name of the running state of an assistant's machine, "" when none runs.
    static std::string StateOf(const StackingAssistent& assistant) {
        const AssistantStateMachine* machine = assistant.StateMachine();
        const AssistantState* state = machine ? machine->CurrentState() : nullptr;
        return state ? std::string(state->Type().name) : std::string();
    }
    /// Stands the player in a zone until it unlocks.
    bool PayZone(const std::string& path, double maxSeconds = 10.0) {
        // The player needs enough money beforehand. A timeout gives false, and in both cases the
        // player is moved away to (0, 0, 12), so the next steps do not find it still in the zone.
        auto& zone = Get<Brenvik::IdleGame::AssistantBuyZone>(path);
        Get<Engine::NavAgent>("/Player").Warp(zone.Node().Position());
        const bool paid = world.StepUntil([&] { return zone.IsUnlocked(); }, maxSeconds);
        Get<Engine::NavAgent>("/Player").Warp({0, 0, 12});
        return paid;
    }
};

}  // namespace TestSupport
