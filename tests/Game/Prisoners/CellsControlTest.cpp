#include "Game/Prisoners/CellsControl.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CellFixture.h"
#include "Game/Assistants/ControlAssistant.h"

namespace {

using TestSupport::SetSetting;

/// Three cells (their queues, cells and buttons) and the control assistant with its controller; the
/// assistant's post is far from every button.
struct ControlFixture : TestSupport::StationFixture {
    static constexpr glm::vec3 Post{20, 0, -5};
    std::vector<CellQueueContainer*> queues;
    std::vector<Cell*> cells;
    ControlAssistant* assistant = nullptr;
    CellsControl* control = nullptr;

    ControlFixture() {
        for (int i = 0; i < 3; ++i) {
            const auto x = static_cast<float>(i * 6);
            Cell& cell = world.Make<Cell>("Cell" + std::to_string(i));
            auto& button = MakeVolume<ForCreo::DoorButton>("Button" + std::to_string(i), {x, 0, 3});
            auto& queue = MakeQueue<CellQueueContainer>("Queue" + std::to_string(i), {x, 0, 6}, 1);
            SetSetting(cell, "_doorButton", &button);
            SetSetting(cell, "_cellQueue", &queue);
            SetSetting(queue, "_cell", &cell);
            queues.push_back(&queue);
            cells.push_back(&cell);
        }
        Engine::SceneObject& post = world.CreateObject("Post");
        post.Node().SetPosition(Post);
        Engine::SceneObject& body = world.CreateObject("ControlAssistant");
        body.Node().SetPosition({0, 0, -5});
        body.AddComponent<Engine::NavAgent>();
        assistant = body.AddComponent<ControlAssistant>();
        SetSetting(*assistant, "_target", &post.Node());
        control = body.AddComponent<CellsControl>();
        TestSupport::SetRefList(*control, "_cellsQueue", {queues[0], queues[1], queues[2]});
        SetSetting(*control, "_cooldawn", 5.0f);
        world.Start();
        control->OnUnlocked();
    }
    glm::vec3 Destination() const { return assistant->Agent()->Destination(); }
    static float Flat(glm::vec3 a, glm::vec3 b) { return FlatDistance(a, b); }
};

TEST(CellsControlTest, ARememberedCellIsServedOnceAndNotRevisitedAfterItIsFree) {
    ControlFixture f;
    f.queues[0]->PrisonerEmptyed.Invoke(nullptr, f.queues[0]);
    EXPECT_EQ(f.control->CurrentCellQueue(), f.queues[0]);
    EXPECT_LT(f.Flat(f.Destination(), {0, 0, 3}), 0.1f);
    f.queues[1]->PrisonerEmptyed.Invoke(nullptr, f.queues[1]);
    EXPECT_EQ(f.control->CurrentCellQueue(), f.queues[0]);  // busy: cell 1 is remembered
    EXPECT_EQ(f.control->NextCellQueue(), f.queues[1]);

    f.cells[0]->PrisonerSendToPool.Invoke();  // cell 0 free: on to cell 1, which is no longer "next"
    EXPECT_EQ(f.control->CurrentCellQueue(), f.queues[1]);
    EXPECT_EQ(f.control->NextCellQueue(), nullptr);
    EXPECT_LT(f.Flat(f.Destination(), {6, 0, 3}), 0.1f);
    const int orders = f.control->OrdersGiven();

    f.cells[1]->PrisonerSendToPool.Invoke();  // cell 1 free: nothing left, the assistant keeps its place
    EXPECT_EQ(f.control->CurrentCellQueue(), nullptr);
    EXPECT_EQ(f.control->OrdersGiven(), orders);

    // A later stay is served at once rather than after a stale cell.
    f.queues[2]->PrisonerEmptyed.Invoke(nullptr, f.queues[2]);
    EXPECT_EQ(f.control->CurrentCellQueue(), f.queues[2]);
    EXPECT_LT(f.Flat(f.Destination(), {12, 0, 3}), 0.1f);
}

TEST(CellsControlTest, IdleItVisitsEveryBoughtCellButtonOnlyOnceTheFirstCellWasFreed) {
    ControlFixture f;
    f.cells[2]->Object().SetActive(false);  // not bought yet
    f.world.StepSeconds(11.0);
    EXPECT_EQ(f.control->OrdersGiven(), 0);  // no idle walks before the first cell is freed
    f.cells[0]->PrisonerSendToPool.Invoke();
    std::vector<int> visits(3, 0);
    for (int i = 0; i < 60; ++i) {
        f.world.StepSeconds(5.0);
        for (int c = 0; c < 3; ++c)
            if (f.Flat(f.Destination(), {static_cast<float>(c * 6), 0, 3}) < 0.1f) ++visits[c];
    }
    EXPECT_GT(visits[0], 10);
    EXPECT_GT(visits[1], 10);
    EXPECT_EQ(visits[2], 0);
}

TEST(CellsControlTest, TheControllersOrderWinsOverTheAssistantsDelayedWalkToItsPost) {
    {
        ControlFixture f;  // hired, no order: after its delay the assistant heads for its post
        f.assistant->Hire();
        f.world.StepSeconds(3.5);
        EXPECT_LT(f.Flat(f.Destination(), ControlFixture::Post), 0.1f);
    }
    ControlFixture f;
    f.assistant->Hire();
    f.world.StepSeconds(1.0);
    f.queues[1]->PrisonerEmptyed.Invoke(nullptr, f.queues[1]);  // a stay ends before the walk starts
    f.world.StepSeconds(3.0);
    EXPECT_LT(f.Flat(f.Destination(), {6, 0, 3}), 0.1f);
    EXPECT_EQ(f.control->OrdersGiven(), 1);
}

TEST(CellsControlTest, APrisonerWaitingAtAShutDoorIsVisitedWheneverTheAssistantIsFree) {
    ControlFixture f;
    Engine::SceneObject& panel = f.world.CreateObject("Door2", &f.cells[2]->Node());
    panel.AddComponent<Engine::NavObstacle>();
    SetSetting(*f.cells[2], "_door", panel.AddComponent<CellDoor>());
    f.queues[0]->PrisonerEmptyed.Invoke(nullptr, f.queues[0]);
    f.FeedOne(*f.queues[2], {12, 0, -4});  // handed to cell 2 while nobody stands at its button
    f.world.StepSeconds(1.0);
    EXPECT_LT(f.Flat(f.Destination(), {0, 0, 3}), 0.1f);  // the ended stay comes first

    f.cells[0]->PrisonerSendToPool.Invoke();  // nothing remembered: on to the waiting prisoner
    EXPECT_EQ(f.control->CurrentCellQueue(), f.queues[2]);
    EXPECT_LT(f.Flat(f.Destination(), {12, 0, 3}), 0.1f);
    f.cells[1]->PrisonerSendToPool.Invoke();  // a cell freed elsewhere does not turn it away
    EXPECT_EQ(f.control->CurrentCellQueue(), f.queues[2]);
    EXPECT_LT(f.Flat(f.Destination(), {12, 0, 3}), 0.1f);
}

}  // namespace
