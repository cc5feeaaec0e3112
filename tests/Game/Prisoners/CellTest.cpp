#include "Game/Prisoners/Cell.h"

#include <gtest/gtest.h>

#include "CellFixture.h"

namespace {

using Brenvik::IdleGame::AssistantCollision;
using Brenvik::IdleGame::PlayerCollision;
using TestSupport::CellFixture;
using Strings = std::vector<std::string>;

TEST(CellTest, TheDoorOpensOnTheButtonClosesBehindThePrisonerAndReopensForTheVisitAfterTheStay) {
    CellFixture f;
    PrisonerMover& p = f.FeedOne(f.queue, {0, 0, -4});
    const Engine::NavObstacle& obstacle = *f.door.GetComponent<Engine::NavObstacle>();
    f.world.StepSeconds(2.0);
    EXPECT_FALSE(f.door.IsOpened());
    EXPECT_TRUE(obstacle.Enabled());
    EXPECT_GT(p.Node().Position().z, -4.5f);
    EXPECT_LT(p.Node().Position().z, -3.5f);  // waits outside for the door

    f.Place(f.player, CellFixture::ButtonAt);
    EXPECT_TRUE(f.door.IsOpened());
    EXPECT_FALSE(obstacle.Enabled());  // an open door never blocks the way in
    EXPECT_TRUE(f.cell.IsPrisonerInCell());
    f.Place(f.player, TestSupport::StationFixture::Away);  // the occupied cell keeps its door open
    EXPECT_TRUE(f.door.IsOpened());

    // In, the door closes behind it, the stay runs.
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsCellWorking(); }, 8.0));
    EXPECT_TRUE(p.IsSittingInCell());
    f.world.StepSeconds(0.5);
    EXPECT_FALSE(f.door.IsOpened());
    EXPECT_TRUE(obstacle.Enabled());
    EXPECT_EQ(f.log, (Strings{"opened", "closed"}));

    // The stay ends with nobody at the button: the prisoner waits inside, nothing is sold.
    f.world.StepSeconds(3.0);
    EXPECT_EQ(f.log, (Strings{"opened", "closed", "stay over"}));
    EXPECT_FALSE(p.IsSittingInCell());
    EXPECT_EQ(f.queue.Count(), 1);
    EXPECT_FALSE(f.door.IsOpened());

    // The control visit: the door opens, the prisoner is handed on, the cell sells.
    f.Place(f.player, CellFixture::ButtonAt);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.cell.SalesMade() == 1; }, 2.0));
    EXPECT_EQ(f.after.Count(), 1);
    EXPECT_EQ(f.queue.Count(), 0);
    // Free after its delay; the door closes once the carrier has stepped off.
    f.world.StepSeconds(2.5);
    EXPECT_EQ(f.log, (Strings{"opened", "closed", "stay over", "left", "sold 4", "opened"}));
    EXPECT_TRUE(f.cell.IsPrisonerInCell());
    f.world.StepSeconds(1.0);
    EXPECT_FALSE(f.cell.IsPrisonerInCell());
    EXPECT_TRUE(f.door.IsOpened());
    f.Place(f.player, TestSupport::StationFixture::Away);
    EXPECT_FALSE(f.door.IsOpened());
}

TEST(CellTest, APrisonerHandedToTheShutCellWhileACarrierStandsOnTheButtonIsLetInWithoutASecondPress) {
    CellFixture f;
    f.FeedOne(f.queue, {0, 0, -4});
    f.Place(f.player, CellFixture::ButtonAt);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.cell.SalesMade() == 1; }, 15.0));  // in, stay, out
    // Stepping off and on while the cell still counts as occupied: that press shuts the empty cell.
    f.Place(f.player, TestSupport::StationFixture::Away);
    f.Place(f.player, CellFixture::ButtonAt);
    ASSERT_FALSE(f.door.IsOpened());

    PrisonerMover& next = f.FeedOne(f.queue, {0, 0, -4});
    EXPECT_TRUE(f.door.IsOpened()) << "the carrier on the button opens it for the new prisoner";
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsCellWorking(); }, 8.0));
    EXPECT_TRUE(next.IsSittingInCell());
}

TEST(CellTest, APrisonerWhoseHandOverFailsStaysInTheCellUntilTheDistributorHasRoom) {
    CellFixture f;
    f.FeedOne(f.after, {8, 0, -2});  // the distributor is full
    PrisonerMover& p = f.FeedOne(f.queue, {0, 0, -4});
    f.Place(f.player, CellFixture::ButtonAt);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsCellWorking(); }, 8.0));
    // The carrier stays on the button: the door opens as the stay ends, but nobody takes the prisoner.
    f.world.StepSeconds(4.0);
    EXPECT_TRUE(f.door.IsOpened());
    EXPECT_EQ(f.queue.Count(), 1);
    EXPECT_EQ(f.cell.SalesMade(), 0);
    EXPECT_TRUE(f.queue.IsCellBusy());
    EXPECT_EQ(f.queue.PrisonerQueueList().front().Get(), &p);

    f.OpenBeyond();
    ASSERT_TRUE(f.world.StepUntil([&] { return f.cell.SalesMade() == 1; }, 3.0));
    EXPECT_EQ(f.queue.Count(), 0);
    EXPECT_FALSE(f.queue.IsCellBusy());
    EXPECT_EQ(f.after.PrisonerQueueList().front().Get(), &p);
    f.Place(f.player, TestSupport::StationFixture::Away);
    f.world.StepSeconds(4.0);
}

TEST(CellTest, TheButtonStaysPressedWhileAnyCarrierStandsOnItWhoeverCameFirst) {
    CellFixture f;
    Engine::SceneObject& assistant = f.MakeCarrier<AssistantCollision>("Assistant");
    int reached = 0, exited = 0;
    auto r = f.button.Reached.Subscribe([&] { ++reached; });
    auto e = f.button.Exit.Subscribe([&] { ++exited; });
    for (bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst ? "player first" : "assistant first");
        Engine::SceneObject& first = playerFirst ? f.player : assistant;
        Engine::SceneObject& second = playerFirst ? assistant : f.player;
        reached = exited = 0;
        f.Place(first, CellFixture::ButtonAt);
        f.Place(second, CellFixture::ButtonAt + glm::vec3(0.3f, 0, 0));
        f.Place(first, TestSupport::StationFixture::Away);
        EXPECT_TRUE(f.button.IsReached());
        EXPECT_EQ(reached, 1);
        EXPECT_EQ(exited, 0);
        f.Place(second, TestSupport::StationFixture::Away + glm::vec3(3, 0, 0));
        EXPECT_FALSE(f.button.IsReached());
        EXPECT_EQ(exited, 1);
    }
    // A carrier that vanishes on the button releases it.
    f.Place(assistant, CellFixture::ButtonAt);
    assistant.SetActive(false);
    f.world.StepSeconds(0.1);
    EXPECT_FALSE(f.button.IsReached());
}

}  // namespace
