/*
 * Runs a prisoner with two idle states and one take transition past a carrier with a stack, and
 * checks which state is current, how often the take is reported and where the prisoner stops. The
 * fixture puts the prisoner's parts on one scene object and wires them by settings; a test then
 * adds its carriers, starts the world and steps simulated time. A take in the zone makes the
 * transition due, and the machine goes from waiting to following.
 */
#include "Game/Prisoners/PrisonerStateMachine.h"

#include <gtest/gtest.h>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Game/Prisoners/PlayerTakePrisonerTransition.h"
#include "Game/Prisoners/PrisonerIdleState.h"
#include "Game/Prisoners/PrisonerMap2.h"
#include "Game/Prisoners/PrisonerProducerZone.h"
#include "IdleGame/StackPresenterTrigger.h"
#include "IdleGame/TriggerFixture.h"
#include "PrisonerFixture.h"

namespace {

using TestSupport::SetSetting;

/// A second-map prisoner on an open floor: waiting (first state) until a carrier takes it, then
/// following (the state its take transition leads to).
struct Map2Fixture {
    Engine::TestWorld world;
    Engine::SceneObject& body = world.CreateObject("Prisoner");
    PrisonerMap2* prisoner = nullptr;
    Brenvik::IdleGame::PrisonerProducerZone* zone = nullptr;
    PrisonerStateMachine* machine = nullptr;
    PrisonerIdleState* waiting = nullptr;
    PrisonerIdleState* following = nullptr;
    PlayerTakePrisonerTransition* take = nullptr;

    Map2Fixture() {
        Engine::NavSurface floor;
        floor.AddFloor({0, 0, 0}, {60, 60});
        world.GetScene().System<Engine::NavigationSystem>().Build(floor);
        body.AddComponent<Engine::NavAgent>();
        body.AddComponent<Engine::Volume>()->SetSize({2, 2, 2});
        auto& trigger = *body.AddComponent<Brenvik::IdleGame::StackPresenterTrigger>();
        SetSetting(*body.AddComponent<PrisonerStackableObjectPresenter>(), "_layer", 3);
        zone = body.AddComponent<Brenvik::IdleGame::PrisonerProducerZone>();
        SetSetting(*zone, "_trigger", &trigger);
        // The carrier has to stay 0.2 s for a take, so the waits in the tests (0.5 s and 1 s)
        // leave ample room for one.
        SetSetting(*zone, "_interactionTime", 0.2f);
        prisoner = body.AddComponent<PrisonerMap2>();
        waiting = body.AddComponent<PrisonerIdleState>();
        following = body.AddComponent<PrisonerIdleState>();
        take = body.AddComponent<PlayerTakePrisonerTransition>();
        // States and transition start out disabled. Entering the first state at Start is what
        // switches the transition on, which the first test checks through take->Enabled().
        for (Engine::Component* c : std::initializer_list<Engine::Component*>{waiting, following, take})
            c->SetEnabled(false);
        SetSetting(*take, "_targetState", following);
        SetSetting(*take, "_prisonerProducerZone", zone);
        SetSetting(*take, "_followDistance", 1.5f);
        SetSetting(*take, "_speed", 5.0f);
        // Waiting alone gets a transition. Following has no way out, so a taken prisoner stays in
        // it.
        TestSupport::SetRefList(*waiting, "_transitions", {take});
        machine = body.AddComponent<PrisonerStateMachine>();
        SetSetting(*machine, "_firstState", waiting);
    }

    /// A carrier walking body with a stack of `capacity` for layer 3.
    Engine::SceneObject& MakeCarrier(int capacity) {
        Engine::SceneObject& carrier = TestSupport::MakeBody<>(world, "Carrier");
        auto& stack = *carrier.AddComponent<Brenvik::IdleGame::StackPresenter>();
        SetSetting(stack, "_capacity", capacity);
        // The accepted types are a bit mask: 1 << 3 = 8 has the bit for the prisoner's _layer of 3
        // set. A change to either number needs the same change in the other, or the stack no
        // longer accepts the prisoner.
        SetSetting(stack, "_stackableTypes._value", 1 << 3);
        return carrier;
    }
};

TEST(PrisonerStateMachineTest, ACarrierTakesThePrisonerOnceAndItFollowsAtTheFollowDistance) {
    Map2Fixture f;
    Engine::SceneObject& carrier = f.MakeCarrier(2);
    auto& stack = *carrier.GetComponent<Brenvik::IdleGame::StackPresenter>();
    // A second stack on the same body: the zone must not put the prisoner on both.
    auto& spare = *carrier.AddComponent<Brenvik::IdleGame::StackPresenter>();
    SetSetting(spare, "_capacity", 2);
    SetSetting(spare, "_stackableTypes._value", 1 << 3);
    int taked = 0;
    auto log = f.zone->Taked.Subscribe([&](Brenvik::IdleGame::StackPresenter*) { ++taked; });
    f.world.Start();
    EXPECT_EQ(f.machine->CurrentState(), f.waiting);
    EXPECT_TRUE(f.take->Enabled());

    TestSupport::WalkTo(f.world, carrier, {0.5f, 0, 0});
    f.world.StepSeconds(0.5);
    EXPECT_EQ(taked, 1);
    // Either stack may have received the prisoner, so the test checks the sum: 1 means it lies on
    // one of them and not on both.
    EXPECT_EQ(stack.Count() + spare.Count(), 1);
    EXPECT_EQ(f.machine->CurrentState(), f.following);
    EXPECT_FALSE(f.take->Enabled());
    EXPECT_TRUE(f.take->NeedTransit());  // disabling does not clear it
    EXPECT_EQ(f.prisoner->Agent()->Speed(), 5.0f);

    // The carrier walks off; the prisoner follows and stops short of it.
    TestSupport::WalkTo(f.world, carrier, {10, 0, 10});
    // From near the origin to (10, 0, 10) is about 14.1; less the follow distance of 1.5 that
    // leaves 12.6, or roughly 2.5 s at speed 5. Five seconds let the prisoner come to rest before
    // the gap is measured.
    f.world.StepSeconds(5.0);
    const glm::vec3 gap = carrier.Node().Position() - f.body.Node().Position();
    EXPECT_NEAR(glm::length(glm::vec2(gap.x, gap.z)), 1.5f, 0.3f);
    TestSupport::WalkTo(f.world, carrier, {0.5f, 0, 0});
    // The carrier comes back to the spot of the first take; a prisoner already taken must not be
    // reported a second time.
    f.world.StepSeconds(1.0);
    EXPECT_EQ(taked, 1);
}

TEST(PrisonerStateMachineTest, AFullStackCannotTakeThePrisoner) {
    Map2Fixture f;
    // With capacity 0 the stack is full from the start. The wait of 1 s is five times the
    // interaction time, so a missing take comes from the refusal and not from too short a stay.
    Engine::SceneObject& carrier = f.MakeCarrier(0);
    f.world.Start();
    TestSupport::WalkTo(f.world, carrier, {0.5f, 0, 0});
    f.world.StepSeconds(1.0);
    EXPECT_FALSE(f.zone->IsTaken());
    EXPECT_EQ(f.machine->CurrentState(), f.waiting);
}

TEST(PrisonerStateMachineTest, EnteringAnEnabledStateChangesNothing) {
    Map2Fixture f;
    f.world.Start();
    // Start has already entered the waiting state and enabled the transition. Switching it off by
    // hand makes it a probe: if Enter did its work again on a state that is already enabled, the
    // transition would come back on.
    f.take->SetEnabled(false);
    f.waiting->Enter(nullptr);
    EXPECT_FALSE(f.take->Enabled());
}

}  // namespace
