// The road of a prisoner through the shipped prison map: off the bus, through the shower (the
// player stands on its floor), the uniform counter and the canteen, with cell block A open through a
// cell, past the exit counter and back into the pool, paying at every station; the map-wide
// tutorial's first milestone coming from that road; and long runs in which no prisoner is ever lost.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/ClothOnExit.h"
#include "Game/Prisoners/Shower.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/Trigger.h"
#include "PrisonMapFixture.h"

namespace {

using TestSupport::PrisonMapFixture;

struct PrisonerRoadTest : PrisonMapFixture {
    std::vector<std::string> sold;
    std::vector<Engine::Subscription> subscriptions;

    /// Logs each sale by its facility's name.
    void LogSales() {
        std::vector<Store*> stores{&Get<Shower>(std::string(Stations1) + "Shower"),
                                   &Get<ClothOnExit>(std::string(Stations1) + "ExitCounter")};
        for (Shop* shop : OpenShops()) stores.push_back(shop);
        for (Cell* cell : world->GetScene().FindComponents<Cell>()) stores.push_back(cell);
        for (Store* store : stores)
            subscriptions.push_back(store->Sold.Subscribe([this, store](int count) {
                EXPECT_GT(count, 0);
                sold.push_back(store->Object().Name());
            }));
    }
    /// The player on the shower's floor, the shops stocked.
    void ManTheStations() {
        ASSERT_TRUE(WalkTo(std::string(Stations1) + "Shower/ShowerFloor")) << "the player reached the shower";
        for (Shop* shop : OpenShops()) Stock(*shop);
    }
    bool InLine(const std::string& queue, const PrisonerMover& prisoner) {
        for (const auto& p : Get<QueueHandler>(queue).PrisonerQueueList())
            if (p.Get() == &prisoner) return true;
        return false;
    }
    bool InAnyLine(const PrisonerMover& prisoner) {
        for (QueueHandler* queue : world->GetScene().FindComponents<QueueHandler>())
            for (const auto& p : queue->PrisonerQueueList())
                if (p.Get() == &prisoner) return true;
        return false;
    }
};

TEST_F(PrisonerRoadTest, OnePrisonerWalksFromTheBusToTheExitPayingAtEveryStationAndGoesBackIntoThePool) {
    ASSERT_EQ(OpenShops().size(), 2u) << "the uniform counter and the canteen are bought";
    LogSales();
    ManTheStations();
    const std::string showerFloor = std::string(Stations1) + "Shower/ShowerFloor";
    ASSERT_TRUE(Get<Brenvik::IdleGame::Trigger>(showerFloor).HoldsPlayer());

    // One prisoner off the bus: the start pool is stopped as soon as the first one steps out.
    ASSERT_TRUE(world->StepUntil([&] { return Pool().InactiveCount() < Pool().Size(); }, 20.0))
        << "the bus came";
    Start().SetWorking(false);
    // It stepped off a bus that drove the road to its bay and stands there braked, smoke at its tail.
    EXPECT_EQ(TheBus().CurrentState(), Bus::State::DoorOpen);
    EXPECT_LT(glm::distance(TheBus().Node().Position(),
                            Object(std::string(Stations1) + "BusStop/Bay").Node().Position()),
              0.5f);
    EXPECT_TRUE(Object(std::string(Stations1) + "Bus/LeftSmoke").ActiveSelf());
    ASSERT_EQ(Pool().InactiveCount(), Pool().Size() - 1);
    PrisonerMover* prisoner = nullptr;
    for (const auto& p : Pool().All())
        if (p->Object().ActiveSelf()) prisoner = p.Get();
    ASSERT_NE(prisoner, nullptr);
    EXPECT_EQ(prisoner->CurrentOutfit(), PrisonerMover::Outfit::Dirty);

    // Through the uniform counter: it wears the uniform from there on.
    const std::string uniformLine = std::string(Stations1) + "UniformCounter/UniformCounterLine";
    ASSERT_TRUE(world->StepUntil(
        [&] {
            for (const auto& p : Get<QueueHandler>(uniformLine).PrisonerQueueList())
                if (p.Get() == prisoner) return true;
            return false;
        },
        60.0))
        << "washed and handed on to the uniform counter";
    EXPECT_EQ(sold, (std::vector<std::string>{"Shower"}));
    EXPECT_EQ(prisoner->CurrentOutfit(), PrisonerMover::Outfit::Clean);
    ASSERT_TRUE(world->StepUntil([&] { return sold.size() >= 2; }, 30.0));
    EXPECT_EQ(prisoner->CurrentOutfit(), PrisonerMover::Outfit::Uniform);

    // The whole road ends in the exit volume, where the pool takes it back.
    ASSERT_TRUE(world->StepUntil([&] { return !prisoner->Object().ActiveSelf(); }, 120.0))
        << "back in the pool; sales so far: " << ::testing::PrintToString(sold);
    EXPECT_EQ(sold, (std::vector<std::string>{"Shower", "UniformCounter", "Canteen", "ExitCounter"}));
    EXPECT_EQ(Pool().InactiveCount(), Pool().Size());
    EXPECT_FALSE(InAnyLine(*prisoner));
    EXPECT_LT(glm::distance(prisoner->Node().Position(), Pool().Node().Position()), 0.01f);
}

/// Levels 1 to 3 bought: the ID desk, passed by until then, is on the road after the canteen.
struct RoadThroughTheIdDeskTest : PrisonerRoadTest {
    std::vector<std::string> BoughtZones() const override {
        std::vector<std::string> zones = PrisonerRoadTest::BoughtZones();
        zones.insert(zones.end(), {"Level3Gate", "IdDesk"});
        return zones;
    }
    int OpenLevel() const override { return 3; }
};

TEST_F(RoadThroughTheIdDeskTest, ALaterShopOnceBoughtIsOnTheRoadBetweenTheCanteenAndTheExitCounter) {
    LogSales();
    ManTheStations();
    ASSERT_TRUE(world->StepUntil([&] { return Pool().InactiveCount() < Pool().Size(); }, 20.0))
        << "the bus came";
    Start().SetWorking(false);
    ASSERT_TRUE(world->StepUntil([&] { return Pool().InactiveCount() == Pool().Size(); }, 240.0))
        << "back in the pool; sales so far: " << ::testing::PrintToString(sold);
    EXPECT_EQ(sold,
              (std::vector<std::string>{"Shower", "UniformCounter", "Canteen", "IdDesk", "ExitCounter"}));
}

TEST_F(PrisonerRoadTest, TheSecondCubicleWashesBesideTheFirstRunFromTheSameFloorSpot) {
    Object(std::string(Stations1) + "ShowerCubicle2").SetActive(true);  // bought, as its zone's unlock does
    ManTheStations();
    Shower& first = Get<Shower>(std::string(Stations1) + "Shower");
    Shower& second = Get<Shower>(std::string(Stations1) + "ShowerCubicle2");
    ASSERT_TRUE(world->StepUntil([&] { return first.SalesMade() >= 1 && second.SalesMade() >= 1; }, 40.0))
        << "washes: " << first.SalesMade() << " and " << second.SalesMade();
    const int bills = second.Count() * second.SalesMade();
    world->StepSeconds(1.0);  // one bill every 0.2 s
    EXPECT_EQ(Get<MoneySpawner>(std::string(Stations1) + "ShowerCubicle2Money/Spawner").CurrentCount(), bills)
        << "the second cubicle pays on its own pile";
}

/// A new game just past the first tutorial: only the shower and the uniform counter are bought.
struct FirstPrisonersTest : PrisonerRoadTest {
    std::vector<std::string> BoughtZones() const override { return {"Shower", "UniformCounter"}; }
    int OpenLevel() const override { return 1; }
};

TEST_F(FirstPrisonersTest, TheFirstPrisonerServedAtTheUniformCounterIsTheMapWideTutorialsFirstMilestone) {
    auto& tutorial = Get<GlobalTutorial>("/Prison/Guidance/GlobalTutorial");
    auto& gate = Get<Brenvik::IdleGame::BuyZonePresenter>("/Prison/Level1/Zones/Level2Gate");
    ASSERT_EQ(tutorial.CurrentPool(), 0);
    ASSERT_FALSE(gate.IsUnlocked());
    ManTheStations();
    // Waiting for a canteen that is not bought yet, the first prisoners stay on the road.
    ASSERT_TRUE(world->StepUntil([&] { return gate.IsUnlocked(); }, 90.0))
        << "the level 2 gate opened for free";
    EXPECT_EQ(tutorial.CurrentPool(), 1);
    // The first trip brings more prisoners than the line after the uniform counter holds: it fills
    // up, and the rest wait in the lines before it.
    const auto& onward = Get<QueueHandler>(std::string(Stations1) + "UniformCounter/UniformCounterOut");
    auto full = [&] {
        return onward.Count() == std::min(Pool().Size() - Pool().InactiveCount(), onward.PoolSize());
    };
    ASSERT_TRUE(world->StepUntil(full, 90.0)) << "the first prisoners wait after the uniform counter";
    world->StepSeconds(30.0);
    EXPECT_TRUE(full()) << "and stay there";
}

/// Ten minutes of the map with the road busy: the bus keeps coming (as it does once the map-wide
/// tutorial is over), the player stands on the shower's floor, the shelves are restocked whenever
/// one runs short, and half-way the second shower cubicle opens. In every frame each prisoner is in exactly
/// one line, on its way out, or back in the pool. GK_ROAD_MINUTES=30 runs it longer.
TEST_F(PrisonerRoadTest, NoPrisonerIsEverLostOrDoubledOnTheBusyRoad) {
    const char* minutesSetting = std::getenv("GK_ROAD_MINUTES");
    const double minutes = minutesSetting ? std::atof(minutesSetting) : 10.0;
    ManTheStations();
    TheBus().OnTutorialCompleted();
    const TestSupport::PipelineAudit audit = Audit();
    int exits = 0;
    auto counted =
        Get<ClothOnExit>(std::string(Stations1) + "ExitCounter").Sold.Subscribe([&](int) { ++exits; });
    const std::vector<Shop*> shops = OpenShops();
    std::string breach;
    int busiest = 0;
    const int frames = static_cast<int>(minutes * 60.0 * 60.0);
    for (int frame = 0; frame < frames && breach.empty(); ++frame) {
        world->StepFrames(1);
        breach = audit.Breach();
        // Half-way, the second cubicle is bought: a new line opens on a busy road.
        if (frame == frames / 2) Object(std::string(Stations1) + "ShowerCubicle2").SetActive(true);
        if (frame % 60 == 0) {
            for (Shop* shop : shops)
                if (shop->Count() < shop->CountForSale()) Stock(*shop);
            busiest = std::max(busiest, Pool().Size() - Pool().InactiveCount());
        }
    }
    EXPECT_EQ(breach, "") << "at " << world->GetTime().Elapsed() << " s";
    EXPECT_EQ(Pool().Size(), 40) << "the pool never grows";
    // Every station keeps working: prisoners go round the whole road again and again.
    EXPECT_GE(exits, static_cast<int>(minutes * 6)) << "served at the exit counter";
    EXPECT_GE(busiest, 12) << "prisoners on the road at once";
}

/// The same map with cell block A open: the gates to levels 3 and 4 and the first cell bought.
struct PrisonerRoadWithCellsTest : PrisonerRoadTest {
    static constexpr const char* Stations4 = "/Prison/Level4/Stations/";
    std::vector<std::string> BoughtZones() const override {
        std::vector<std::string> zones = PrisonerRoadTest::BoughtZones();
        zones.insert(zones.end(), {"Level3Gate", "Level4Gate", "CellA1", "ControlAssistant"});
        return zones;
    }
    int OpenLevel() const override { return 4; }
    static std::string AtLevel4(const std::string& name) { return std::string(Stations4) + name; }
};

TEST_F(PrisonerRoadWithCellsTest, OnePrisonerPassesACellBetweenTheShopsAndTheExitCounter) {
    ASSERT_TRUE(Object(AtLevel4("CellA1")).ActiveInHierarchy()) << "the first cell is bought";
    LogSales();
    ManTheStations();
    ASSERT_TRUE(world->StepUntil([&] { return Pool().InactiveCount() < Pool().Size(); }, 20.0));
    Start().SetWorking(false);
    PrisonerMover* prisoner = nullptr;
    for (const auto& p : Pool().All())
        if (p->Object().ActiveSelf()) prisoner = p.Get();
    ASSERT_NE(prisoner, nullptr);

    // Past the shops it waits at the cells distributor until a carrier stands on a cell's button.
    const std::string cells = AtLevel4("CellsDistributor");
    ASSERT_TRUE(world->StepUntil([&] { return InLine(cells, *prisoner); }, 120.0))
        << "sales so far: " << ::testing::PrintToString(sold);
    EXPECT_EQ(sold, (std::vector<std::string>{"Shower", "UniformCounter", "Canteen"}));
    world->StepSeconds(5.0);
    EXPECT_TRUE(InLine(cells, *prisoner)) << "nobody at the cells: it does not skip them";

    ASSERT_TRUE(WalkTo(AtLevel4("CellA1/Button"), 30.0)) << "the player reached the first cell's button";
    ASSERT_TRUE(world->StepUntil([&] { return !prisoner->Object().ActiveSelf(); }, 120.0))
        << "back in the pool; sales so far: " << ::testing::PrintToString(sold);
    EXPECT_EQ(sold,
              (std::vector<std::string>{"Shower", "UniformCounter", "Canteen", "CellA1", "ExitCounter"}));
    EXPECT_EQ(Pool().InactiveCount(), Pool().Size());
    EXPECT_FALSE(InAnyLine(*prisoner));
}

/// Ten minutes of the busy road with all four cells of block A open and the control assistant hired.
/// A helper stands on the shower's floor. The player stands on the first cell's button for a minute
/// and a half, calling prisoners into the cells, steps on each other cell's button once (as buying it
/// there does) and leaves the cells to the control assistant, who lets the prisoners out and, on the
/// buttons, calls the next ones in. The no-loss rule holds in every frame. GK_ROAD_MINUTES sets the
/// length.
TEST_F(PrisonerRoadWithCellsTest, NoPrisonerIsEverLostOrDoubledWithTheCellsOpen) {
    const char* minutesSetting = std::getenv("GK_ROAD_MINUTES");
    const double minutes = minutesSetting ? std::atof(minutesSetting) : 10.0;
    const std::vector<std::string> cells{"CellA1", "CellA2", "CellA3", "CellA4"};
    ASSERT_TRUE(Object(AtLevel4("ControlAssistant")).ActiveInHierarchy());
    for (const std::string& name : cells) Object(AtLevel4(name)).SetActive(true);  // bought
    const std::string showerFloor = std::string(Stations1) + "Shower/ShowerFloor";
    Engine::SceneObject& helper = world->CreateObject("Helper");
    helper.AddComponent<Engine::Volume>()->SetSize({0.6f, 1.8f, 0.6f});
    helper.AddComponent<Engine::RigidBody>()->SetKinematic(true);
    helper.AddComponent<Brenvik::IdleGame::AssistantCollision>();
    helper.Node().SetPosition(Object(showerFloor).Node().Position());
    for (Shop* shop : OpenShops()) Stock(*shop);
    ASSERT_TRUE(WalkTo(AtLevel4("CellA1/Button"), 40.0));
    TheBus().OnTutorialCompleted();
    LogSales();
    // Second of the run -> where the player steps.
    const std::vector<std::pair<int, std::string>> steps{{90, AtLevel4("CellA2/Button")},
                                                         {93, AtLevel4("CellA3/Button")},
                                                         {96, AtLevel4("CellA4/Button")},
                                                         {99, showerFloor}};

    const TestSupport::PipelineAudit audit = Audit();
    const std::vector<Shop*> shops = OpenShops();
    std::size_t salesWhenLeft = 0;
    std::string breach;
    const int frames = static_cast<int>(minutes * 60.0 * 60.0);
    for (int frame = 0; frame < frames && breach.empty(); ++frame) {
        for (const auto& [second, spot] : steps) {
            if (frame == second * 60) {
                ASSERT_TRUE(Get<Engine::NavAgent>("/Player").Warp(Object(spot).Node().Position()));
            }
        }
        if (frame == steps.back().first * 60) salesWhenLeft = sold.size();
        world->StepFrames(1);
        breach = audit.Breach();
        if (frame % 60 == 0)
            for (Shop* shop : shops)
                if (shop->Count() < shop->CountForSale()) Stock(*shop);
    }
    EXPECT_EQ(breach, "") << "at " << world->GetTime().Elapsed() << " s";
    EXPECT_EQ(Pool().Size(), 40) << "the pool never grows";
    // Left to the control assistant, every cell keeps serving and the road keeps flowing.
    const std::vector<std::string> alone(sold.begin() + static_cast<std::ptrdiff_t>(salesWhenLeft),
                                         sold.end());
    const auto minutesAlone = static_cast<long>(minutes - 2.0);
    for (const std::string& name : cells)
        EXPECT_GE(std::count(alone.begin(), alone.end(), name), minutesAlone)
            << name << ": a stay a minute or more";
    EXPECT_GE(std::count(alone.begin(), alone.end(), "ExitCounter"), 4 * minutesAlone);
}

}  // namespace
