// The hand state of a carrier, from its view to its mover.
#include "Game/Player/HandStateHandler.h"

#include <gtest/gtest.h>

#include "Game/Player/Mover.h"
#include "IdleGame/PlayerStackView.h"
#include "IdleGame/StackFixture.h"

namespace {

using namespace TestSupport;
using Assets::Source::Stack::HandStateHandler;
using Assets::Source::Stickmans::Mover;

// Follows one carrier as its stack goes from empty to two items and back, with the handler
// watching the stack view and the mover answering whether the hands are empty. Only a change
// between empty and not empty is raised, so the second item and the first removal raise nothing.
TEST(HandStateHandlerTest, TheMoverHandsAreEmptyUntilTheFirstItemAndAgainAfterTheLast) {
    StackFixture<Brenvik::IdleGame::PlayerStackView> f;
    auto& handler = *f.stackObject.AddComponent<HandStateHandler>();
    auto& mover = *f.stackObject.AddComponent<Mover>();
    SetSetting(handler, "_stackView", &f.view);
    f.MakeItems(2);
    f.Start();
    std::vector<bool> changes;
    auto log = handler.HandsStateChanged.Subscribe([&](bool empty) { changes.push_back(empty); });

    EXPECT_TRUE(mover.IsEmptyHand());
    f.presenter.AddToStack(f.Item(0));
    EXPECT_FALSE(mover.IsEmptyHand());
    f.presenter.AddToStack(f.Item(1));
    f.presenter.RemoveAt(0);
    EXPECT_FALSE(mover.IsEmptyHand());
    f.presenter.RemoveAt(0);
    EXPECT_TRUE(mover.IsEmptyHand());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    mover.SetEnabled(false);
    f.presenter.AddToStack(f.Item(0));
    EXPECT_TRUE(mover.IsEmptyHand()) << "a disabled mover does not follow";
    handler.SetEnabled(false);
    f.presenter.RemoveAt(0);
    // The third entry is the false raised by the add above, while the mover was off.
    EXPECT_EQ(changes.size(), 3u) << "a disabled handler raises nothing";
}

}  // namespace
