/*
 * Checks how a stack presenter accepts, refuses and gives up items, and when it raises its events.
 * Each test builds a fixture of presenter, view and container, makes its items, and only then
 * starts the world, because settings must be in place by then. The event logs are attached in
 * Start(), so they hold only what the test itself causes. Adding goes through the view, whose
 * placement move decides when Added is raised, so the tests step the world to tell immediate
 * effects from late ones.
 */
#include "IdleGame/StackPresenter.h"

#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "IdleGame/BoxStackView.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/PlayerStackView.h"
#include "StackFixture.h"

namespace {

using Brenvik::IdleGame::BoxStackView;
using Brenvik::IdleGame::PlayerStackPresenter;
using Brenvik::IdleGame::PlayerStackView;
using TestSupport::StackFixture;

TEST(StackPresenterTest, AddedComesAtTheEndOfThePlacementMoveAndAddedForTutorialAtOnce) {
    StackFixture<BoxStackView> f;
    f.MakeItems(1);
    f.Start();
    auto* item = f.Item(0);

    f.presenter.AddToStack(item);
    EXPECT_EQ(f.presenter.Count(), 1);
    EXPECT_EQ(f.addedForTutorial.items, std::vector{item});
    EXPECT_TRUE(f.added.items.empty());
    // The item hangs under the container from the start of the move, so a new parent does not mean
    // that it has arrived.
    EXPECT_EQ(item->View()->Parent(), &f.container.Node());

    f.world.StepSeconds(f.Duration() * 0.5);
    EXPECT_TRUE(f.added.items.empty()) << "still moving";
    ASSERT_TRUE(f.world.StepUntil([&] { return !f.added.items.empty(); }, f.Duration()));
    EXPECT_EQ(f.added.items, std::vector{item});
    // The first slot is the container's own origin; the container stands at x = 10 in the world,
    // so only the local position is zero.
    EXPECT_EQ(item->View()->LocalPosition(), glm::vec3(0.0f));
}

TEST(StackPresenterTest, AFullStackRefusesWithoutTouchingViewOrEvents) {
    // Room for one item with two made, so the second add meets a full stack.
    StackFixture<BoxStackView> f(1);
    f.MakeItems(2);
    f.Start();
    f.presenter.AddToStack(f.Item(0));
    const glm::vec3 before = f.Item(1)->View()->Position();

    EXPECT_FALSE(f.presenter.CanAddToStack(0));
    EXPECT_THROW(f.presenter.AddToStack(f.Item(1)), Engine::InvalidOperationError);
    EXPECT_THROW(f.presenter.AddToStackWithoutView(f.Item(1)), Engine::InvalidOperationError);
    // Lets the first item's arrival finish, which accounts for the single Added below, and gives a
    // wrongly accepted second item time to show itself.
    f.world.StepSeconds(1);
    EXPECT_EQ(f.presenter.Count(), 1);
    EXPECT_EQ(f.view.StackablesView().size(), 1u);
    EXPECT_EQ(f.Item(1)->View()->Parent(), nullptr);
    EXPECT_EQ(f.Item(1)->View()->Position(), before);
    EXPECT_EQ(f.addedForTutorial.items.size(), 1u);
    EXPECT_EQ(f.added.items.size(), 1u);
}

TEST(StackPresenterTest, LayersOutsideTheMaskAreRefused) {
    StackFixture<BoxStackView> f;
    // Only bit 2 is set, so layer 2 fits and layer 1 does not. Layer 34 fits as well, because
    // layers wrap at 32 bits: 34 - 32 = 2.
    TestSupport::SetSetting(f.presenter, "_stackableTypes._value", 0b100);
    f.Start();
    EXPECT_TRUE(f.presenter.CanAddToStack(2));
    EXPECT_TRUE(f.presenter.CanAddToStack(34));
    EXPECT_FALSE(f.presenter.CanAddToStack(1));
}

TEST(StackPresenterTest, AddingWithoutTheViewRaisesAddedAtOnceAndLeavesTheNodeAlone) {
    StackFixture<BoxStackView> f;
    f.MakeItems(1);
    f.Start();
    auto* item = f.Item(0);

    f.presenter.AddToStackWithoutView(item);
    EXPECT_EQ(f.added.items, std::vector{item});
    // The wait shows that nothing follows later either: no tutorial event, no new parent, no entry
    // in the view.
    f.world.StepSeconds(1);
    EXPECT_TRUE(f.addedForTutorial.items.empty());
    EXPECT_EQ(item->View()->Parent(), nullptr);
    EXPECT_TRUE(f.view.StackablesView().empty());

    // Taken out, it still goes through the view, which lets go of whatever parent it has.
    item->View()->SetParent(&f.container.Node());
    f.presenter.RemoveFromStack(item);
    EXPECT_EQ(item->View()->Parent(), nullptr);
    EXPECT_EQ(f.removed.items, std::vector{item});
}

TEST(StackPresenterTest, OnThePlayersStackOnlyAddedForTutorialIsRaised) {
    StackFixture<PlayerStackView, PlayerStackPresenter> f;
    f.MakeItems(2);
    f.Start();
    f.presenter.AddToStack(f.Item(0));
    f.presenter.AddToStack(f.Item(1));
    f.world.StepSeconds(1);
    EXPECT_EQ(f.addedForTutorial.items, (std::vector{f.Item(0), f.Item(1)}));
    // Added depends on the view reporting the end of an add, which the player's view never does.
    // Code that waits for Added on the player's stack would wait forever.
    EXPECT_TRUE(f.added.items.empty());
    EXPECT_EQ(f.presenter.Count(), 2);
}

TEST(StackPresenterTest, RemovingTakesTheGivenItemAndClosesTheGap) {
    StackFixture<BoxStackView> f;
    f.MakeItems(3);
    f.Start();
    for (int i = 0; i < 3; ++i) f.presenter.AddToStack(f.Item(i));

    // Taken out while its arrival runs, the newest item still completes, and the re-layout of the
    // rest finishes their arrivals too; Added for each comes before Removed returns.
    EXPECT_EQ(f.presenter.RemoveAt(f.presenter.Count() - 1), f.Item(2));
    EXPECT_EQ(f.added.items, (std::vector{f.Item(2), f.Item(0), f.Item(1)}));
    EXPECT_EQ(f.removed.items, std::vector{f.Item(2)});

    f.presenter.RemoveFromStack(f.Item(0));
    // The item is found by identity, not by position: the older of the two left goes and the newer
    // one stays.
    EXPECT_EQ(f.presenter.Data(), std::vector{f.Item(1)});
    EXPECT_EQ(f.removed.items, (std::vector{f.Item(2), f.Item(0)}));
    f.world.StepSeconds(1);
    EXPECT_EQ(f.Item(1)->View()->LocalPosition(), glm::vec3(0.0f)) << "moved down into slot 0";

    // Both calls fail before anything is raised, so the Removed log stays at two. One item is
    // left, which makes index 1 the first one out of range.
    EXPECT_THROW(f.presenter.RemoveFromStack(f.Item(0)), Engine::InvalidOperationError);
    EXPECT_THROW(f.presenter.RemoveAt(1), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(f.removed.items.size(), 2u);
    EXPECT_TRUE(f.presenter.CanRemoveFromStack(f.Item(1)));
    EXPECT_FALSE(f.presenter.CanRemoveFromStack(f.Item(0)));
}

TEST(StackPresenterTest, CapacityCanBeLoweredBelowTheCount) {
    StackFixture<BoxStackView> f;
    f.MakeItems(5);
    f.Start();
    for (int i = 0; i < 5; ++i) f.presenter.AddToStack(f.Item(i));

    // Lowering the capacity throws nothing out; it only blocks adding until enough items have
    // left.
    f.presenter.ChangeCapacity(3);
    EXPECT_EQ(f.presenter.Count(), 5);
    EXPECT_EQ(f.presenter.Capacity(), 3);
    EXPECT_FALSE(f.presenter.CanAddToStack(0));
    // Two removals bring 5 down to 3, which still fills a capacity of 3. The third leaves 2 of 3,
    // and adding works again.
    for (int i = 0; i < 2; ++i) f.presenter.RemoveAt(0);
    EXPECT_FALSE(f.presenter.CanAddToStack(0)) << "3 of 3";
    f.presenter.RemoveAt(0);
    EXPECT_TRUE(f.presenter.CanAddToStack(0));
}

TEST(StackPresenterTest, ANegativeCapacityFromTheSceneMeansNone) {
    // The -4 reaches the presenter as a setting and is read as 0, so even an empty stack refuses
    // its first item.
    StackFixture<BoxStackView> f(-4);
    f.Start();
    EXPECT_EQ(f.presenter.Capacity(), 0);
    EXPECT_FALSE(f.presenter.CanAddToStack(0));
}

}  // namespace
