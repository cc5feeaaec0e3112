#include "Game/Prisoners/Bus.h"

#include <gtest/gtest.h>

#include "Game/Prisoners/TriggerForBus.h"
#include "StationFixture.h"

namespace {

using TestSupport::SetSetting;
using State = Bus::State;

/// A bus driving along x from -25 to its stop at 0, braking from -6 on, leaving towards +25; a start
/// pool that records whether it is working.
struct BusFixture : TestSupport::StationFixture {
    Bus* bus = nullptr;
    StartPool& start = MakeQueue<StartPool>("StartPool", {0, 0, 5}, 5);
    Engine::ParticleEffect* smoke = nullptr;

    BusFixture() {
        Engine::SceneObject& body = world.CreateObject("Bus");
        body.Node().SetPosition({-25, 0, 0});
        auto& agent = *body.AddComponent<Engine::NavAgent>();
        agent.SetSpeed(8.0f);
        agent.SetAcceleration(30.0f);
        agent.SetStoppingDistance(0.3f);
        body.AddComponent<Engine::Volume>()->SetSize({2, 2, 5});
        bus = body.AddComponent<Bus>();
        MakeVolume<TriggerForBus>("Braking", {-6, 0, 0}, {2, 3, 4});
        smoke = &world.Make<Engine::ParticleEffect>("Smoke");
        smoke->Object().SetActive(false);
        SetSetting(*bus, "_travelPoint", &MakePoint({0, 0, 0}, "Stop"));
        SetSetting(*bus, "_outPoint", &MakePoint({25, 0, 0}, "Out"));
        SetSetting(*bus, "_startPool", &start);
        SetSetting(*bus, "_leftSmoke", smoke);
        world.Start();
    }
    bool In(State s) const { return bus->CurrentState() == s; }
};

TEST(BusTest, TheFirstTripLetsPrisonersOutLaterTripsWaitUntilTheTutorialCompletes) {
    BusFixture f;
    ASSERT_TRUE(f.world.StepUntil([&] { return f.In(State::Braking); }, 10.0));
    EXPECT_TRUE(f.smoke->Object().ActiveSelf());
    ASSERT_TRUE(f.world.StepUntil([&] { return f.In(State::DoorOpen); }, 10.0));
    EXPECT_TRUE(f.start.IsWorking());
    const double opened = f.world.GetTime().Elapsed();
    ASSERT_TRUE(f.world.StepUntil([&] { return f.In(State::Leaving); }, 5.0));
    EXPECT_NEAR(f.world.GetTime().Elapsed() - opened, 3.0, 0.1);  // the default door time
    EXPECT_FALSE(f.start.IsWorking());
    EXPECT_FALSE(f.smoke->Object().ActiveSelf());

    // Back at the start 5 s later, then the second trip waits at the stop, smoke on, door shut.
    ASSERT_TRUE(f.world.StepUntil([&] { return f.bus->Trips() == 2; }, 6.0));
    EXPECT_LT(TestSupport::StationFixture::FlatDistance(f.bus->Node().Position(), {-25, 0, 0}), 0.5f);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.In(State::Waiting); }, 15.0));
    f.world.StepSeconds(20.0);
    EXPECT_TRUE(f.In(State::Waiting));
    EXPECT_FALSE(f.start.IsWorking());
    EXPECT_TRUE(f.smoke->Object().ActiveSelf());

    // The tutorial completes: the door opens at once, for 5 s, and every later stop too.
    f.bus->OnTutorialCompleted();
    EXPECT_TRUE(f.In(State::DoorOpen));
    EXPECT_TRUE(f.start.IsWorking());
    f.world.StepSeconds(4.8);
    EXPECT_TRUE(f.In(State::DoorOpen));
    ASSERT_TRUE(f.world.StepUntil([&] { return f.In(State::Leaving); }, 0.5));
    ASSERT_TRUE(f.world.StepUntil([&] { return f.bus->Trips() == 3 && f.In(State::DoorOpen); }, 30.0));
}

TEST(BusTest, ATutorialCompletedOnTheFirstTripOpensNothingUntilTheNextStop) {
    BusFixture f;
    f.bus->OnTutorialCompleted();  // driving: nothing at once
    EXPECT_TRUE(f.In(State::Driving));
    EXPECT_FALSE(f.start.IsWorking());
    ASSERT_TRUE(f.world.StepUntil([&] { return f.In(State::DoorOpen); }, 10.0));
    const double opened = f.world.GetTime().Elapsed();
    ASSERT_TRUE(f.world.StepUntil([&] { return f.In(State::Leaving); }, 8.0));
    EXPECT_NEAR(f.world.GetTime().Elapsed() - opened, 5.0, 0.1);
    f.bus->OnTutorialCompleted();  // leaving: the door stays shut
    EXPECT_FALSE(f.start.IsWorking());
}

TEST(BusTest, AWaitingBusLetsPrisonersOutOnceEveryPrisonerIsBackInThePool) {
    BusFixture f;
    auto& pool = f.world.Make<PrisonersConteiner>("Pool");
    PrisonerMover& model = f.MakeBodiedPrisoner({-20, 0, -20});
    model.Object().SetActive(false);
    SetSetting(pool, "_prisoner", &model);
    SetSetting(pool, "_countPrisoners", 2);
    pool.Awake();  // made in a running scene before its template was set: make its prisoners now
    SetSetting(f.start, "_prisonersConteiner", &pool);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.bus->Trips() == 2 && f.In(State::Waiting); }, 40.0));
    ASSERT_EQ(pool.InactiveCount(), 0);  // the first trip let both out

    PrisonerMover* first = pool.All()[0].Get();
    pool.DeactivatePrisoner(first);  // one has left the prison, one is still inside
    f.world.StepSeconds(5.0);
    EXPECT_TRUE(f.In(State::Waiting));
    pool.DeactivatePrisoner(pool.All()[1].Get());
    f.world.StepFrames(1);
    EXPECT_TRUE(f.In(State::DoorOpen));
    EXPECT_TRUE(f.start.IsWorking());
}

}  // namespace
