#pragma once
// A stack-interactable zone on a trigger volume at the origin, and carriers walked in by code: each
// a kinematic body with a stack presenter (no view, so items arrive at once).
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Testing/TestWorld.h"
#include "IdleGame/IPlayerMovement.h"
#include "IdleGame/Model/Timer.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackPresenterTrigger.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "SetSetting.h"
#include "TriggerFixture.h"

namespace TestSupport {

using Brenvik::IdleGame::StackableObjectPresenter;
using Brenvik::IdleGame::StackPresenter;

/// Marks a body as the player, as the game's mover does.
class PlayerMark : public Brenvik::IdleGame::IPlayerMovement {
public:
    void EnableMovement() override {}
    void DisableMovement() override {}
    void Finish() override {}
    void OnLose() override {}
};

/// The frames in which a presenter's items arrived.
struct ArrivalLog {
    const Engine::TestWorld* world = nullptr;
    std::vector<std::uint64_t> frames;
    Engine::Subscription subscription;
    void Listen(Engine::TestWorld& w, StackPresenter& presenter) {
        world = &w;
        subscription = presenter.Added.Subscribe([this](Brenvik::IdleGame::Model::StackableObject*) {
            frames.push_back(world->GetTime().FrameCount());
        });
    }
    /// Frames between consecutive arrivals.
    std::vector<std::uint64_t> Gaps() const {
        std::vector<std::uint64_t> gaps;
        for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
        return gaps;
    }
};

/// Frames a countdown of `period` takes when ticked once per test frame, the first tick included.
inline std::uint64_t TicksOf(float period) {
    Brenvik::IdleGame::Model::Timer timer;
    timer.Start(period);
    std::uint64_t ticks = 0;
    while (timer.TimeLeft() != 0.0f) {
        timer.Tick(1.0f / 60.0f);
        ++ticks;
    }
    return ticks;
}

template <typename Zone>
struct ZoneFixture {
    Engine::TestWorld world;
    Brenvik::IdleGame::StackPresenterTrigger& trigger =
        MakeTriggerVolume<Brenvik::IdleGame::StackPresenterTrigger>(world, "Zone");
    Zone& zone = *trigger.Object().template AddComponent<Zone>();
    float period = 0.2f;

    ZoneFixture() { SetSetting(zone, "_trigger", &trigger); }

    /// A carrier whose presenter holds up to `capacity` items of any layer.
    Engine::SceneObject& MakeCarrier(const std::string& name, int capacity, bool player = false) {
        Engine::SceneObject& body = MakeBody<>(world, name);
        AddStack(body, capacity);
        if (player) body.AddComponent<PlayerMark>();
        return body;
    }
    StackPresenter& AddStack(Engine::SceneObject& object, int capacity, int layers = -1) {
        auto& stack = *object.AddComponent<StackPresenter>();
        SetSetting(stack, "_capacity", capacity);
        SetSetting(stack, "_stackableTypes._value", layers);
        return stack;
    }
    /// An item template of `layer`, standing aside.
    StackableObjectPresenter& MakeTemplate(int layer, const std::string& name = "Template") {
        auto& item = world.Make<StackableObjectPresenter>(name);
        item.Node().SetPosition({0, 0, 50});
        SetSetting(item, "_layer", layer);
        return item;
    }
    /// Items of these layers (made from fresh objects) put on `stack` without a view.
    void Fill(StackPresenter& stack, const std::vector<int>& layers) {
        for (int layer : layers) {
            // Inactive until its layer is set: the item is made when its presenter wakes.
            Engine::SceneObject& object = world.CreateObject("Item" + std::to_string(++_items));
            object.SetActive(false);
            auto& item = *object.AddComponent<StackableObjectPresenter>();
            SetSetting(item, "_layer", layer);
            object.SetActive(true);
            stack.AddToStack(item.Stackable());
        }
    }
    static StackPresenter& Stack(Engine::SceneObject& body) { return *body.GetComponent<StackPresenter>(); }
    void Start() {
        SetSetting(zone, "_interactionTime", period);
        world.Start();
    }
    /// Moves the body in and steps single frames until the trigger reports it (within a step).
    void Enter(Engine::SceneObject& body) {
        body.Node().SetPosition(Inside);
        StepUntilReported(body);
    }
    void Leave(Engine::SceneObject& body) {
        body.Node().SetPosition(Outside);
        world.StepSeconds(0.05);
    }
    /// The frame of the last physics step that reported `body` inside.
    void StepUntilReported(Engine::SceneObject& body) {
        bool seen = false;
        auto enter = trigger.Enter.Subscribe([&](StackPresenter* s) { seen |= &s->Object() == &body; });
        world.StepUntil([&] { return seen; }, 0.1);
        enteredAt = world.GetTime().FrameCount();
    }
    std::uint64_t Frame() const { return world.GetTime().FrameCount(); }

    std::uint64_t enteredAt = 0;

private:
    int _items = 0;
};

}  // namespace TestSupport
