#pragma once
// A small scene for stack tests: a presenter whose view stacks under a container, and items made
// by stackable presenters at the world origin.
#include <string>
#include <vector>

#include "Engine/Testing/TestWorld.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "SetSetting.h"

namespace TestSupport {

using Brenvik::IdleGame::Model::StackableObject;

/// Records the items an event of a presenter carried, in order.
struct ItemLog {
    std::vector<StackableObject*> items;
    Engine::Subscription subscription;
    void Listen(Engine::Event<StackableObject*>& event) {
        subscription = event.Subscribe([this](StackableObject* item) { items.push_back(item); });
    }
};

template <typename View, typename Presenter = Brenvik::IdleGame::StackPresenter>
struct StackFixture {
    Engine::TestWorld world;
    Engine::SceneObject& stackObject = world.CreateObject("Stack");
    Engine::SceneObject& container = world.CreateObject("Container", &stackObject.Node());
    View& view = *stackObject.AddComponent<View>();
    Presenter& presenter = *stackObject.AddComponent<Presenter>();
    ItemLog added, removed, addedForTutorial;

    /// A presenter of `capacity` accepting every layer; settings go in before the world starts.
    explicit StackFixture(int capacity = 10) {
        container.Node().SetPosition({10, 0, 0});
        SetSetting(view, "_container", &container.Node());
        SetSetting(presenter, "_view", &view);
        SetSetting(presenter, "_capacity", capacity);
        SetSetting(presenter, "_stackableTypes._value", -1);
    }

    /// `count` items of `layer`; made before Start(), they get their settings first, as from a
    /// scene file.
    void MakeItems(int count, int layer = 0) {
        for (int i = 0; i < count; ++i) {
            auto& item = world.Make<Brenvik::IdleGame::StackableObjectPresenter>(
                "Item" + std::to_string(items.size()));
            SetSetting(item, "_layer", layer);
            items.push_back(&item);
        }
    }
    void Start() {
        world.Start();
        added.Listen(presenter.Added);
        removed.Listen(presenter.Removed);
        addedForTutorial.Listen(presenter.AddedForTutorial);
    }
    StackableObject* Item(std::size_t i) { return items.at(i)->Stackable(); }
    float Duration() const { return view.AnimationDuration(); }

    std::vector<Brenvik::IdleGame::StackableObjectPresenter*> items;
};

}  // namespace TestSupport
