// The cell blocks of the shipped prison map: a prisoner handed to the cells distributor is called into
// a bought cell by a carrier on its button, stays, is let out and goes on to the exit counter; the
// hired control assistant lets prisoners out by itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Engine/Core/SceneNode.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/SceneFile/SceneAssets.h"
#include "Game/Assistants/ControlAssistant.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellDoor.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "Game/Prisoners/CellsControl.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/ShippedMapTest.h"
#include "IdleGame/AssistantBuyZone.h"

namespace {

constexpr const char* Level4 = "/Prison/Level4";
constexpr const char* CellA1 = "/Prison/Level4/Stations/CellA1";

struct CellsInTheMapTest : TestSupport::ShippedMapTest {
    void SetUp() override {
        ShippedMapTest::SetUp();
        if (HasFatalFailure()) return;
        // Cell block A bought, as the gate's and the first cell's zones unlock them.
        Object(Level4).SetActive(true);
        Object(CellA1).SetActive(true);
        world.StepFrames(1);
    }
    /// A prisoner made from the map's template, standing by the cells distributor and handed to it.
    PrisonerMover& HandToTheCells() {
        const Engine::SceneObject* prefab = scene.System<Engine::SceneAssets>().Prefab("Prisoner");
        if (!prefab) throw std::logic_error("the map has no prisoner template");
        auto& distributor = Get<Distributor>("/Prison/Level4/Stations/CellsDistributor");
        Engine::SceneObject& made =
            scene.Instantiate(*prefab, distributor.Node().Position(), glm::quat(1, 0, 0, 0));
        auto& prisoner = *made.GetComponent<PrisonerMover>();
        distributor.Admit(prisoner);
        return prisoner;
    }
    /// Puts a carrier (the player) on a spot of the map, or takes it far away.
    void Stand(const std::string& path) {
        auto& agent = *Object("/Player").GetComponent<Engine::NavAgent>();
        agent.SetAreaMask(~0);
        ASSERT_TRUE(agent.Warp(Object(path).Node().Position()));
        world.StepSeconds(0.2);
    }
    int BillsOnBlockAPile() {
        int out = 0;
        for (auto* spawner :
             Object("/Prison/Level4/Stations/CellsAMoney").GetComponentsInChildren<MoneySpawner>())
            out += spawner->CurrentCount();
        return out;
    }
};

TEST_F(CellsInTheMapTest, ACarrierOnTheButtonCallsAPrisonerInLetsItOutAndTheBlocksPilePays) {
    auto& cell = Get<Cell>(CellA1);
    auto& queue = Get<CellQueueContainer>(CellA1);
    PrisonerMover& prisoner = HandToTheCells();
    world.StepSeconds(3.0);
    EXPECT_EQ(queue.Count(), 0) << "nobody at a button: the prisoner waits at the distributor";

    Stand(std::string(CellA1) + "/Button");
    ASSERT_TRUE(world.StepUntil([&] { return queue.IsCellWorking(); }, 20.0))
        << "the prisoner never sat down";
    EXPECT_TRUE(prisoner.IsSittingInCell());
    // The carrier stays on the button: the door opens at the end of the stay and the prisoner leaves.
    ASSERT_TRUE(world.StepUntil([&] { return cell.SalesMade() == 1; }, 15.0));
    EXPECT_EQ(queue.Count(), 0);
    ASSERT_TRUE(world.StepUntil([&] { return BillsOnBlockAPile() == 5; }, 3.0));
    auto& after = Get<Distributor>("/Prison/Level4/Stations/CellsExit");
    EXPECT_TRUE(world.StepUntil([&] { return after.Count() == 0; }, 5.0)) << "it goes on to the exit counter";
}

TEST_F(CellsInTheMapTest, TheHiredControlAssistantLetsOutAPrisonerWhoseStayEndedWithNobodyAtTheButton) {
    auto& cell = Get<Cell>(CellA1);
    auto& queue = Get<CellQueueContainer>(CellA1);
    const std::string assistantPath = "/Prison/Level4/Stations/ControlAssistant";
    Get<ControlAssistant>(assistantPath).BuyZone()->Unlock();
    PrisonerMover& prisoner = HandToTheCells();
    Stand(std::string(CellA1) + "/Button");
    ASSERT_TRUE(world.StepUntil([&] { return queue.IsCellWorking(); }, 20.0));
    Stand("/Prison/Level4/Stations/ControlAssistantPost");
    EXPECT_TRUE(prisoner.IsSittingInCell());
    EXPECT_EQ(Get<CellsControl>(assistantPath).OrdersGiven(), 0);

    ASSERT_TRUE(world.StepUntil([&] { return cell.SalesMade() == 1; }, 40.0))
        << "the control assistant never let the prisoner out";
    EXPECT_GE(Get<CellsControl>(assistantPath).OrdersGiven(), 1);
    EXPECT_FALSE(Object("/Prison/Level4/Zones/ControlAssistant").ActiveSelf())
        << "a hired assistant's zone is gone";
}

}  // namespace
