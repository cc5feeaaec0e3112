/*
 * Checks where the stack views place their items and how arrivals and removals are animated: a box
 * grid, a row along x, and the player's view, which hands items over. Items mostly go in through
 * the presenter, which passes them to the view; the world is then stepped past the animation
 * before final places are compared. Several tests look in the middle of an animation on purpose,
 * since a removal then has to finish or replace running tweens. View settings are made before
 * Start().
 */
#include "IdleGame/StackView.h"

#include <gtest/gtest.h>

#include "Engine/Tween/Tweens.h"
#include "IdleGame/BoxStackView.h"
#include "IdleGame/HorizontalStackView.h"
#include "IdleGame/PlayerStackView.h"
#include "StackFixture.h"

namespace {

using Brenvik::IdleGame::BoxStackView;
using Brenvik::IdleGame::HorizontalStackView;
using Brenvik::IdleGame::PlayerStackView;
using TestSupport::SetSetting;
using TestSupport::StackFixture;

// Compares axis by axis within 1e-4, because tweened values can end with small rounding errors;
// the message names the item and the axis.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

struct Counter {
    int count = 0;
    Engine::Subscription subscription;
    // The handler keeps a pointer to this counter, so the counter must stay where it is once it
    // listens: do not copy or move it afterwards.
    void Listen(Engine::Event<>& event) {
        subscription = event.Subscribe([this] { ++count; });
    }
};

TEST(StackViewTest, ABoxGridFillsXThenZThenUpward) {
    StackFixture<BoxStackView> f;
    SetSetting(f.view, "_size.x", 2);
    SetSetting(f.view, "_size.z", 2);
    SetSetting(f.view, "_distanceBetweenObjects", glm::vec3(1.0f, 0.5f, 2.0f));
    f.MakeItems(6);
    f.Start();
    for (int i = 0; i < 6; ++i) f.presenter.AddToStack(f.Item(i));
    f.world.StepSeconds(1);

    // With a 2 by 2 grid, item i takes column i % 2, row (i / 2) % 2 and level i / 4. Item 5 gives
    // column 1, row 0 and level 1, which at spacings of 1, 2 and 0.5 is (1, 0.5, 0).
    const glm::vec3 slots[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {1, 0, 2}, {0, 0.5f, 0}, {1, 0.5f, 0}};
    for (int i = 0; i < 6; ++i)
        ExpectNear(f.Item(i)->View()->LocalPosition(), slots[i], "item " + std::to_string(i));
}

TEST(StackViewTest, AGridWithoutWidthOrDepthStacksStraightUp) {
    StackFixture<BoxStackView> f;
    SetSetting(f.view, "_size.x", 0);
    SetSetting(f.view, "_size.z", 0);
    f.MakeItems(2);
    f.Start();
    for (int i = 0; i < 2; ++i) f.presenter.AddToStack(f.Item(i));
    f.world.StepSeconds(1);
    // A size of 0 acts like 1, so each level holds a single item and the second goes one default
    // spacing of 1 up.
    ExpectNear(f.Item(1)->View()->LocalPosition(), {0, 1, 0}, "second item");
}

TEST(StackViewTest, RemovingTheMiddleItemMovesTheThirdIntoItsSlotOverTheDuration) {
    StackFixture<BoxStackView> f;
    SetSetting(f.view, "_size.x", 3);
    f.MakeItems(3);
    f.Start();
    for (int i = 0; i < 3; ++i) f.presenter.AddToStack(f.Item(i));
    f.world.StepSeconds(1);

    f.presenter.RemoveFromStack(f.Item(1));
    EXPECT_EQ(f.Item(1)->View()->Parent(), nullptr);
    // The container stands at x = 10 and the item was in slot 1, hence 11. Letting go of the
    // parent must not shift it.
    ExpectNear(f.Item(1)->View()->Position(), {11, 0, 0}, "the removed item keeps its place in the world");
    f.world.StepSeconds(f.Duration() * 0.5);
    // Read in mid-move: the third item is on its way from x = 2 to x = 1, so a value strictly
    // between them proves that it glides and does not jump.
    const float halfway = f.Item(2)->View()->LocalPosition().x;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 2.0f);
    f.world.StepSeconds(f.Duration());
    ExpectNear(f.Item(2)->View()->LocalPosition(), {1, 0, 0}, "third item");
    // The view's own list closes up along with the slots and keeps the order in which the items
    // were added.
    EXPECT_EQ(f.view.StackablesView(), (std::vector{f.Item(0), f.Item(2)}));
}

TEST(StackViewTest, FillOnTheFirstItemAndEmptyWhenTheLastLeaves) {
    StackFixture<BoxStackView> f;
    f.MakeItems(3);
    f.Start();
    Counter fill, empty;
    fill.Listen(f.view.Fill);
    empty.Listen(f.view.Empty);

    f.presenter.AddToStack(f.Item(0));
    f.presenter.AddToStack(f.Item(1));
    // Two items are in, but only the step from none to one raises Fill.
    EXPECT_EQ(fill.count, 1);
    f.presenter.RemoveAt(0);
    EXPECT_EQ(empty.count, 0);
    f.presenter.RemoveAt(0);
    EXPECT_EQ(empty.count, 1);
    f.view.Remove(f.Item(2));  // an item it never held: let go, nothing raised
    EXPECT_EQ(empty.count, 1);
    // After the stack has run empty, the next first item raises Fill again; it is not a one-time
    // event.
    f.presenter.AddToStack(f.Item(0));
    EXPECT_EQ(fill.count, 2);
}

TEST(StackViewTest, ArrivalScalesTurnsAndPunches) {
    StackFixture<BoxStackView> f;
    f.MakeItems(1);
    f.Start();
    auto& node = *f.Item(0)->View();
    // Turned away from the container beforehand, so the zero angles at the end can only come from
    // the arrival.
    node.SetLocalEulerAngles({0, 90, 0});

    f.presenter.AddToStack(f.Item(0));
    // Checked before any frame has run: the new scale is set outright, and the punch then swings
    // around it.
    ExpectNear(node.LocalScale(), {1, 1.5f, 1}, "scale for objects at once");
    f.world.StepFrames(2);
    EXPECT_NE(node.LocalScale(), glm::vec3(1, 1.5f, 1)) << "the punch shakes the scale";
    f.world.StepSeconds(1);
    ExpectNear(node.LocalScale(), {1, 1.5f, 1}, "the punch ends where it began");
    ExpectNear(node.LocalEulerAngles(), {0, 0, 0}, "turned to the container");
}

TEST(StackViewTest, TheArrivalJumpsOnlyWhenTheJumpPowerIsEnabled) {
    struct Case {
        bool jump;
        bool expectAbove;
    };
    // Each case gets its own fixture. The jump power is 3 in both, so only the enabled flag makes
    // the difference.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        StackFixture<BoxStackView> f;
        SetSetting(f.view, "_jumpPower._enabled", c.jump);
        SetSetting(f.view, "_jumpPower._value", 3.0f);
        f.MakeItems(1);
        f.Start();
        f.presenter.AddToStack(f.Item(0));
        f.world.StepSeconds(f.Duration() * 0.5);
        // Slot 0 lies at local y = 0 and the item starts at that height, so any height halfway
        // through comes from the jump alone.
        const float y = f.Item(0)->View()->LocalPosition().y;
        EXPECT_EQ(y > 0.5f, c.expectAbove) << "jump " << c.jump << ": y " << y;
        if (!c.jump) {
            EXPECT_NEAR(y, 0.0f, 1e-5f) << "a straight move";
        }
    }
}

TEST(StackViewTest, ARowClosesUpInOrderOfLocalX) {
    StackFixture<HorizontalStackView> f;
    SetSetting(f.view, "_space", 0.5f);
    f.MakeItems(3);
    f.Start();
    for (int i = 0; i < 3; ++i) f.presenter.AddToStack(f.Item(i));
    f.world.StepSeconds(1);
    // Each item is 1 wide in the world, so slots are 1.5 apart.
    for (int i = 0; i < 3; ++i)
        ExpectNear(f.Item(i)->View()->LocalPosition(), {1.5f * i, 0, 0}, "added " + std::to_string(i));

    // Pushed to the far end, the first item is laid out last.
    f.Item(0)->View()->SetLocalPosition({9, 0, 0});
    // Removing an item lays out the rest sorted by their current local x: the third item at 3
    // comes before the first at 9, so they get 0 and 1.5, whatever the order of adding.
    f.presenter.RemoveFromStack(f.Item(1));
    f.world.StepSeconds(1);
    ExpectNear(f.Item(2)->View()->LocalPosition(), {0, 0, 0}, "third item");
    ExpectNear(f.Item(0)->View()->LocalPosition(), {1.5f, 0, 0}, "first item");
}

TEST(StackViewTest, ARowLaidOutWhileAnItemIsPunchedSpacesItByItsOwnWidth) {
    StackFixture<HorizontalStackView> f;
    SetSetting(f.view, "_space", 0.5f);
    f.MakeItems(3);
    f.Start();
    for (int i = 0; i < 2; ++i) f.presenter.AddToStack(f.Item(i));
    f.world.StepSeconds(1);
    f.presenter.AddToStack(f.Item(2));
    f.world.StepFrames(2);
    // Makes sure the punch really distorts the width at this moment; otherwise the spacing check
    // below would pass without testing anything.
    ASSERT_GT(std::abs(f.Item(2)->View()->LossyScale().x - 1.0f), 0.01f) << "the arrival punch runs";
    f.presenter.RemoveFromStack(f.Item(0));
    f.world.StepSeconds(1);
    ExpectNear(f.Item(1)->View()->LocalPosition(), {0, 0, 0}, "second item");
    // The slot is the true width of 1 plus the space of 0.5. A layout that measured the punched
    // width would miss 1.5.
    ExpectNear(f.Item(2)->View()->LocalPosition(), {1.5f, 0, 0}, "third item");
    ExpectNear(f.Item(2)->View()->LocalScale(), {1, 1.5f, 1}, "third item's scale, punch over");
}

TEST(StackViewTest, ANegativeRowSpaceCountsAsNone) {
    StackFixture<HorizontalStackView> f;
    SetSetting(f.view, "_space", -2.0f);
    f.MakeItems(2);
    f.Start();
    for (int i = 0; i < 2; ++i) f.presenter.AddToStack(f.Item(i));
    f.world.StepSeconds(1);
    // The space of -2 counts as 0, so the second slot lies one item width along, at 1. Used as
    // given, it would be 1 - 2 = -1, on the other side of the first item.
    ExpectNear(f.Item(1)->View()->LocalPosition(), {1, 0, 0}, "second item");
}

TEST(StackViewTest, ThePlayerStyleViewHandsArrivedItemsOverDetached) {
    StackFixture<PlayerStackView> f;
    f.MakeItems(2);
    f.Start();
    bool completed = false;
    // Calls the view directly and not through the presenter, so that the test can pass its own
    // completion callback and watch whether it is called.
    f.view.Add(f.Item(0), [&] { completed = true; });
    auto& node = *f.Item(0)->View();
    EXPECT_EQ(node.Parent(), &f.container.Node());
    ExpectNear(node.LocalScale(), {0.7f, 1.2f, 0.7f}, "scale for player objects");
    // The item keeps its place at the world's origin although its new parent stands at x = 10.
    ExpectNear(node.Position(), {0, 0, 0}, "no placement move");

    f.world.StepSeconds(f.Duration() * 0.5);
    // Halfway through the arrival the item is still the view's own; it joins the handed-over list,
    // and loses its parent, only when the arrival ends.
    EXPECT_TRUE(f.view.Stackables().empty());
    f.world.StepSeconds(f.Duration());
    EXPECT_EQ(f.view.Stackables(), std::vector{f.Item(0)});
    EXPECT_EQ(node.Parent(), nullptr);
    EXPECT_FALSE(completed) << "a player-style view never completes the presenter's add";
}

TEST(StackViewTest, RemovingFromThePlayerStyleViewDuringTheTurnFinishesItFirst) {
    StackFixture<PlayerStackView> f;
    f.MakeItems(1);
    f.Start();
    Counter empty;
    empty.Listen(f.view.Empty);
    f.Item(0)->View()->SetLocalEulerAngles({0, 90, 0});
    f.presenter.AddToStack(f.Item(0));
    // One frame starts the turn without finishing it, so the removal below comes in the middle of
    // it.
    f.world.StepFrames(1);

    // The removal finishes the turn (which hands the item over) and then takes it from both lists.
    f.presenter.RemoveFromStack(f.Item(0));
    EXPECT_TRUE(f.view.Stackables().empty());
    EXPECT_TRUE(f.view.StackablesView().empty());
    // Empty is raised once, although the item passes through the hand-over and the removal in the
    // same call.
    EXPECT_EQ(empty.count, 1);
    // No tween may stay on the node, since a leftover one could go on turning an item that has
    // left the stack.
    EXPECT_EQ(Engine::Tweens::CountOf(*f.Item(0)->View()), 0u);
    ExpectNear(f.Item(0)->View()->LocalEulerAngles(), {0, 0, 0}, "the turn jumped to its end");
    f.world.StepSeconds(1);
    EXPECT_TRUE(f.view.Stackables().empty()) << "no late hand-over";
}

}  // namespace
