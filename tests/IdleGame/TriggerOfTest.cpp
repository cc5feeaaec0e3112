// The trigger that tracks every carrier, seen through its stack-presenter kind.
#include "IdleGame/TriggerOf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/StackPresenterTrigger.h"
#include "TriggerFixture.h"

namespace {

using Brenvik::IdleGame::PlayerStackPresenter;
using Brenvik::IdleGame::StackPresenter;
using Brenvik::IdleGame::StackPresenterTrigger;
using namespace TestSupport;

// Player and assistant carry the same presenter type and are told apart by object name. The world
// must stay the first member, because the references after it are initialised in declaration order
// and create their objects in it.
struct TriggerOfTest : ::testing::Test {
    Engine::TestWorld world;
    StackPresenterTrigger& trigger = MakeTriggerVolume<StackPresenterTrigger>(world);
    Engine::SceneObject& player = MakeBody<PlayerStackPresenter>(world, "Player");
    Engine::SceneObject& assistant = MakeBody<PlayerStackPresenter>(world, "Assistant");
    Engine::SceneObject& stranger = MakeBody<>(world, "Prisoner");
    std::vector<std::string> log;
    Engine::Subscription subscriptions[3];

    void SetUp() override {
        // A carrier's stack sits on a child of its body: only the body's own object counts.
        world.CreateObject("Hands", &stranger.Node()).AddComponent<StackPresenter>();
        world.Start();
        subscriptions[0] = trigger.Enter.Subscribe([this](StackPresenter* s) { Note("enter", s); });
        subscriptions[1] = trigger.Stay.Subscribe([this](StackPresenter* s) { Note("stay", s); });
        subscriptions[2] = trigger.Exit.Subscribe([this](StackPresenter* s) { Note("exit", s); });
    }
    // Stays are left out because their number depends on how many physics steps ran, which would
    // spoil exact comparisons of the log. A null presenter is logged as "nobody" so that it shows
    // up as a mismatch rather than a crash.
    void Note(const std::string& what, StackPresenter* s) {
        if (what != "stay") log.push_back(what + " " + (s ? s->Object().Name() : "nobody"));
    }
    // Searches by the base type, which also finds the PlayerStackPresenter added by MakeBody. With
    // two on one body it gives the first, as the test with a second carrier needs.
    StackPresenter* Of(Engine::SceneObject& body) { return body.GetComponent<StackPresenter>(); }
    // Keeps the trigger's own order, so comparing the result with a plain vector checks the order
    // of entry too.
    std::vector<StackPresenter*> Entered() const {
        std::vector<StackPresenter*> out;
        for (const auto& e : trigger.EnteredObjects()) out.push_back(e.carrier.Get());
        return out;
    }
};

TEST_F(TriggerOfTest, ABodyWalkingThroughEntersStaysAndLeaves) {
    int stays = 0;
    auto counting = trigger.Stay.Subscribe([&](StackPresenter* s) { stays += s == Of(player); });
    // The stranger goes in first and stays inside, yet must leave no trace in the log or the
    // entries.
    WalkTo(world, stranger, Inside);
    WalkTo(world, player, Inside);
    world.StepSeconds(0.1);
    // Stays come once per physics step, about five in 0.1 s. Four leaves room for where the steps
    // fall.
    EXPECT_GE(stays, 4);
    EXPECT_EQ(Entered(), std::vector{Of(player)});
    WalkTo(world, player, Outside);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_TRUE(trigger.EnteredObjects().empty());
}

TEST_F(TriggerOfTest, ABodySwitchedOffInsideLeavesAtTheNextFrame) {
    WalkTo(world, player, Inside);
    WalkTo(world, assistant, Inside);
    // The first pass switches off only the volume, the second the whole object. Each pass ends
    // with the player back inside, which is where the next one has to begin.
    for (const bool deactivate : {false, true}) {
        log.clear();
        if (deactivate)
            player.SetActive(false);
        else
            player.GetComponent<Engine::Volume>()->SetEnabled(false);
        world.StepFrames(1);
        EXPECT_EQ(log, std::vector<std::string>{"exit Player"}) << "deactivate " << deactivate;
        EXPECT_EQ(Entered(), std::vector{Of(assistant)});

        // Switched on again inside, it enters afresh.
        player.SetActive(true);
        // Both switches are turned on whichever one was off, so the same lines restore either
        // pass.
        player.GetComponent<Engine::Volume>()->SetEnabled(true);
        world.StepSeconds(0.05);
        // The player now comes after the assistant although it walked in first, because coming
        // back counts as a new entry.
        EXPECT_EQ(Entered(), (std::vector{Of(assistant), Of(player)}));
    }
}

TEST_F(TriggerOfTest, ABodyDestroyedInsideIsDroppedWithoutAnExit) {
    WalkTo(world, player, Inside);
    WalkTo(world, assistant, Inside);
    log.clear();
    world.GetScene().Destroy(player);
    // Two frames are needed: the body goes at the end of the first, so the trigger can notice only
    // in the second.
    world.StepFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Entered(), std::vector{Of(assistant)});
}

TEST_F(TriggerOfTest, ABodyGoneBeforeTheNextFrameIsNotReportedByDisable) {
    WalkTo(world, player, Inside);
    WalkTo(world, assistant, Inside);
    log.clear();
    // Gone at the end of this frame; the trigger has not looked at its entries since.
    world.GetScene().Destroy(player);
    // Just one frame, so the body is gone while its entry has not been looked at again. Disable
    // has to leave it out by itself.
    world.StepFrames(1);
    trigger.Disable();
    EXPECT_EQ(log, std::vector<std::string>{"exit Assistant"});
}

TEST_F(TriggerOfTest, ACarrierRemovedFromALiveBodyIsDroppedWithoutAnExit) {
    WalkTo(world, player, Inside);
    log.clear();
    // Destroys the presenter only. The body and its volume remain inside the trigger, but without
    // a carrier they no longer count.
    world.GetScene().Destroy(*Of(player));
    world.StepFrames(2);
    EXPECT_TRUE(trigger.EnteredObjects().empty());
    // A leftover entry would be reported here, so the empty log below covers both the removal and
    // the switching off.
    trigger.Disable();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerOfTest, ABodyWhoseCarrierIsRemovedInsideStaysAsItsNextCarrier) {
    auto* second = player.AddComponent<PlayerStackPresenter>();
    WalkTo(world, player, Inside);
    StackPresenter* first = Of(player);
    ASSERT_NE(first, second);
    // Collects pointers because both presenters sit on the same object, and the log of names could
    // not tell them apart.
    std::vector<StackPresenter*> stays;
    auto noting = trigger.Stay.Subscribe([&](StackPresenter* s) { stays.push_back(s); });
    world.StepFrames(1);
    EXPECT_THAT(stays, ::testing::Each(first));
    // From the removal on, the steps of the same frame already report the carrier that is left.
    stays.clear();
    world.GetScene().Destroy(*first);
    world.StepSeconds(0.1);
    // Needed before the next check, since Each also accepts an empty list.
    ASSERT_FALSE(stays.empty());
    EXPECT_THAT(stays, ::testing::Each(second));
    EXPECT_EQ(Entered(), std::vector<StackPresenter*>{second});
}

TEST_F(TriggerOfTest, DisableReportsEveryBodyInsideInEntryOrderAndEnableWaitsForFreshEnters) {
    // The assistant enters first although it was created after the player, so the exits below can
    // only match the order of entry.
    WalkTo(world, assistant, Inside);
    WalkTo(world, player, Inside);
    log.clear();

    trigger.Disable();
    EXPECT_EQ(log, (std::vector<std::string>{"exit Assistant", "exit Player"}));
    EXPECT_TRUE(trigger.EnteredObjects().empty());
    world.StepSeconds(0.1);
    EXPECT_EQ(log.size(), 2u) << "a switched-off volume reports nothing";

    trigger.Enable();
    // Enable does not bring the old entries back. They return once physics steps report the bodies
    // again.
    EXPECT_TRUE(trigger.EnteredObjects().empty());
    world.StepSeconds(0.05);
    // Both bodies are found again together, so no order between them is required.
    EXPECT_THAT(Entered(), ::testing::UnorderedElementsAre(Of(assistant), Of(player)));
}

TEST_F(TriggerOfTest, ATriggerSwitchedOffWithBodiesInsideForgetsThemAndTakesThemAgainOnce) {
    for (const bool wholeObject : {true, false}) {
        WalkTo(world, assistant, Inside);
        WalkTo(world, player, Inside);
        log.clear();
        if (wholeObject)
            trigger.Object().SetActive(false);
        else
            trigger.SetEnabled(false);
        world.StepSeconds(0.05);
        EXPECT_TRUE(trigger.EnteredObjects().empty());
        if (wholeObject)
            trigger.Object().SetActive(true);
        else
            trigger.SetEnabled(true);
        world.StepSeconds(0.1);
        EXPECT_THAT(Entered(), ::testing::UnorderedElementsAre(Of(assistant), Of(player))) << wholeObject;
        // The log was cleared before the switch-off, so this also shows that switching off this
        // way reports no exits, unlike a call to Disable.
        EXPECT_THAT(log, ::testing::UnorderedElementsAre("enter Assistant", "enter Player")) << wholeObject;

        log.clear();
        trigger.Disable();
        // One exit for each body shows that neither was entered twice.
        EXPECT_THAT(log, ::testing::UnorderedElementsAre("exit Assistant", "exit Player")) << wholeObject;
        // Enabled again and emptied, so the second pass starts from the same state as the first.
        trigger.Enable();
        WalkTo(world, assistant, Outside);
        WalkTo(world, player, Outside);
    }
}

}  // namespace
