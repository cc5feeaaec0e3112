#include "Game/Prisoners/Distributor.h"

#include <gtest/gtest.h>

#include "StationFixture.h"

namespace {

using Brenvik::IdleGame::AssistantCollision;
using Brenvik::IdleGame::PlayerCollision;
using Brenvik::IdleGame::Trigger;
using TestSupport::SetSetting;

/// A cells distributor with two cell lines (each opened by its own facility), a trigger by each, and
/// the line after the cells as its bypass.
struct CellsDistributorFixture : TestSupport::StationFixture {
    Distributor& cells = MakeQueue<Distributor>("CellsDistributor", {0, 0, 0}, 8, 0.5f);
    QueueHandler& cellA = MakeQueue<QueueHandler>("CellA", {-4, 0, 6}, 1);
    QueueHandler& cellB = MakeQueue<QueueHandler>("CellB", {4, 0, 6}, 1);
    QueueHandler& after = MakeQueue<QueueHandler>("AfterCells", {10, 0, 0}, 8);
    Trigger& byA = MakeVolume<Trigger>("ByA", {-4, 0, 3}, {1.2f, 2, 1.2f});
    Trigger& byB = MakeVolume<Trigger>("ByB", {4, 0, 3}, {1.2f, 2, 1.2f});
    Store& cellAOpen = Open(cellA, "CellAOpen");
    Store& cellBOpen = Open(cellB, "CellBOpen");
    Engine::SceneObject& player = MakeCarrier<PlayerCollision>("Player");
    Engine::SceneObject& assistant = MakeCarrier<AssistantCollision>("Assistant");

    CellsDistributorFixture() {
        SetSetting(cells, "_isCellsDistributor", true);
        SetQueues(cells, {&cellA, &cellB});
        TestSupport::SetRefList(cells, "_triggers", {&byA, &byB});
        SetSetting(cells, "_bypass", &after);
        Open(after, "AfterOpen");
    }
};

TEST(DistributorTest, WhileTheFirstQueueIsNotBoughtEitherKindPassesEveryPrisonerToItsBypass) {
    for (const bool cellsKind : {true, false}) {
        SCOPED_TRACE(cellsKind ? "cells distributor" : "plain distributor");
        CellsDistributorFixture f;
        SetSetting(f.cells, "_isCellsDistributor", cellsKind);
        f.cellAOpen.Object().SetActive(false);  // the first cell is not bought
        f.world.Start();
        f.Feed(f.cells, 3, {0, 0, -4});
        f.world.StepSeconds(1.7);  // three passes, no carrier anywhere
        EXPECT_EQ(f.cells.Count(), 0);
        EXPECT_EQ(f.after.Count(), 3);
        EXPECT_EQ(f.cellB.Count(), 0);  // a later queue is not enough: the list's first decides

        f.cellAOpen.Object().SetActive(true);  // bought: the bypass is over
        f.Feed(f.cells, 1, {0, 0, -4});
        f.world.StepSeconds(1.0);
        EXPECT_EQ(f.after.Count(), 3);
        EXPECT_EQ(f.cellA.Count() + f.cells.Count(), 1);
    }
}

TEST(DistributorTest, OnceCellsAreBoughtPrisonersWaitForACarrierAndEachOccupiedTriggerSendsOne) {
    CellsDistributorFixture f;
    f.world.Start();
    f.Feed(f.cells, 3, {0, 0, -4});
    f.world.StepSeconds(3.0);
    EXPECT_EQ(f.cells.Count(), 3);  // nobody at the cells: nobody moves, nobody skips them
    EXPECT_EQ(f.after.Count(), 0);

    f.Place(f.player, {-4, 0, 3});
    f.Place(f.assistant, {4, 0, 3});
    f.world.StepSeconds(0.5);
    EXPECT_EQ(f.cellA.Count(), 1);  // two carriers, two prisoners in one pass
    EXPECT_EQ(f.cellB.Count(), 1);
    EXPECT_EQ(f.cells.Count(), 1);
    f.world.StepSeconds(2.0);
    EXPECT_EQ(f.cells.Count(), 1);  // both cells full: the last one waits
    EXPECT_EQ(f.after.Count(), 0);
}

}  // namespace
