// The player walked with the joystick into a producer zone: the zone knows it by its movement.
#include <gtest/gtest.h>

#include "Engine/Physics/Volume.h"
#include "Game/Player/PlayerMovement.h"
#include "IdleGame/ObjectProducerZone.h"
#include "IdleGame/ZoneFixture.h"
#include "PlayerFixture.h"

namespace {

using namespace TestSupport;
using Brenvik::IdleGame::ObjectProducerZone;

// Puts two bodies in one producer zone, an assistant and then the player, and checks whom the zone
// serves and on which frames. The assistant is placed there and gets an item; the player walks in,
// and from then on its two stacks are served in the same frames while the assistant gets nothing.
// The arrival logs are attached after the world has started and give the frames that are compared.
TEST(PlayerAtZones, EachStackOnThePlayerGetsAnExchangeEveryPeriodAndThePlayerTakesOverFromAnAssistant) {
    PlayerFixture f;
    Engine::TestWorld& world = f.world;
    auto& zoneObject = world.CreateObject("Zone");
    zoneObject.Node().SetPosition({4, 0, 0});
    zoneObject.AddComponent<Engine::Volume>()->SetSize({2, 2, 2});
    auto& trigger = *zoneObject.AddComponent<Brenvik::IdleGame::StackPresenterTrigger>();
    auto& zone = *zoneObject.AddComponent<ObjectProducerZone>();
    auto& item = world.Make<StackableObjectPresenter>("Soap");
    item.Node().SetPosition({0, 0, 30});
    SetSetting(item, "_layer", 5);
    SetSetting(zone, "_trigger", &trigger);
    SetSetting(zone, "_template", &item);
    SetSetting(zone, "_interactionTime", 0.3f);

    f.body.AddComponent<Engine::Volume>();
    SetSetting(*f.body.AddComponent<PlayerMovement>(), "_joystick", &f.joystick);
    ArrivalLog hands[2];
    StackPresenter* stacks[2];
    for (int i = 0; i < 2; ++i) {
        stacks[i] = f.body.AddComponent<StackPresenter>();
        // Capacities 2 and 3, so the first stack is full while the second still takes one more.
        SetSetting(*stacks[i], "_capacity", 2 + i);
        SetSetting(*stacks[i], "_stackableTypes._value", -1);
    }
    Engine::SceneObject& assistant = MakeBody<StackPresenter>(world, "Assistant");
    SetSetting(*assistant.GetComponent<StackPresenter>(), "_capacity", 5);
    SetSetting(*assistant.GetComponent<StackPresenter>(), "_stackableTypes._value", -1);
    world.Start();
    for (int i = 0; i < 2; ++i) hands[i].Listen(world, *stacks[i]);

    assistant.Node().SetPosition({4, 0, 0.5f});
    // 0.5 seconds holds one period of 0.3 but not two, so the count is exactly 1.
    world.StepSeconds(0.5);
    ASSERT_EQ(assistant.GetComponent<StackPresenter>()->Count(), 1) << "the assistant is served";
    ASSERT_TRUE(WalkTo(world, f.joystick, f.body.Node(), {4, 0, 0}));
    // Read after the walk, because the assistant may have been served again in the meantime.
    const int servedAssistant = assistant.GetComponent<StackPresenter>()->Count();
    world.StepSeconds(2.0);
    EXPECT_EQ(assistant.GetComponent<StackPresenter>()->Count(), servedAssistant) << "dropped for the player";
    ASSERT_EQ(hands[0].frames.size(), 2u);
    ASSERT_EQ(hands[1].frames.size(), 3u);
    EXPECT_EQ(hands[0].frames, (std::vector<std::uint64_t>{hands[1].frames[0], hands[1].frames[1]}));
    // The gap is the period in ticks plus one frame more before the next exchange.
    EXPECT_EQ(hands[1].Gaps(), (std::vector<std::uint64_t>{TicksOf(0.3f) + 1, TicksOf(0.3f) + 1}));
}

}  // namespace
