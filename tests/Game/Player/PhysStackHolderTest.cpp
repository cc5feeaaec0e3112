// The carried tower above the player's hands.
#include "Game/Player/PhysStackHolder.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Core/SceneNode.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/PlayerStackView.h"
#include "IdleGame/StackFixture.h"

namespace {

using namespace TestSupport;
using Brenvik::IdleGame::PlayerStackView;

// Holds a carried tower to its rules: the follow factor chosen by the item count, the first item
// fixed to the hands, and the higher ones trailing. The first test calls the static rule by
// itself; the others build a world in which the presenter takes items and the holder places them
// above the hands. Each of those calls Carry first, since the positions mean something only after
// the items have arrived.
TEST(PhysStackHolderTest, TheFollowFactorRisesWithTheTowerAndStaysFromTwentyFourOn) {
    struct Case {
        int count;
        float factor;
    };
    const Case cases[] = {{0, 0.87f},  {4, 0.87f},  {5, 0.88f},  {7, 0.88f},  {8, 0.89f},  {11, 0.89f},
                          {12, 0.91f}, {14, 0.91f}, {15, 0.93f}, {17, 0.93f}, {18, 0.95f}, {20, 0.95f},
                          {21, 0.98f}, {23, 0.98f}, {24, 0.5f},  {40, 0.5f}};
    // 0.5 is passed as the present factor and belongs to no band, so getting it back from 24 on
    // shows that the present factor is kept rather than a new one chosen.
    for (const Case& c : cases) EXPECT_EQ(PhysStackHolder::LerpSpeedFor(c.count, 0.5f), c.factor) << c.count;
}

struct TowerTest : ::testing::Test, StackFixture<PlayerStackView> {
    Engine::SceneObject& hands = world.CreateObject("Hands", &stackObject.Node());
    PhysStackHolder& holder = *stackObject.AddComponent<PhysStackHolder>();

    TowerTest() : StackFixture(30) {
        hands.Node().SetLocalPosition({0, 1, 0.5f});
        // A turn of 30 degrees, so that an item left unrotated would fail the rotation check.
        hands.Node().SetLocalEulerAngles({0, 30, 0});
        SetSetting(holder, "_stackView", &view);
        SetSetting(holder, "_viewPoint", &hands.Node());
        SetSetting(holder, "_offset", 0.25f);
        MakeItems(25);
        Start();
    }
    /// Puts `count` more items on the stack and lets them arrive in the tower.
    void Carry(int count) {
        // The count is the index of the next unused item as long as nothing has been removed; the
        // 25 items made above are the limit.
        for (int i = 0; i < count; ++i) presenter.AddToStack(Item(presenter.Count()));
        world.StepSeconds(Duration() + 0.05);
    }
};

TEST_F(TowerTest, TheFirstItemSitsExactlyTheOffsetAboveTheHandsWithTheirRotation) {
    Carry(1);
    for (int step = 0; step < 5; ++step) {
        stackObject.Node().Translate({0.3f, 0, 0});
        world.StepSeconds(0.02);
        const Engine::SceneNode& item = *Item(0)->View();
        EXPECT_LT(glm::distance(item.Position(), hands.Node().Position() + glm::vec3(0, 0.25f, 0)), 1e-5f);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(item.Rotation(), hands.Node().Rotation())), 1.0f, 1e-6f);
    }
}

TEST_F(TowerTest, TheFirstItemStaysOnTheHandsOfABodyItsAgentWalks) {
    Carry(1);
    Engine::NavSurface floor;
    floor.AddFloor({0, 0, 0}, {40, 40});
    world.GetScene().System<Engine::NavigationSystem>().Build(floor);
    auto& agent = *stackObject.AddComponent<Engine::NavAgent>();
    agent.SetSpeed(5.0f);
    agent.SetAutoBraking(false);
    ASSERT_TRUE(agent.SetDestination({15, 0, 0}));
    const glm::vec3 start = hands.Node().Position();
    for (int frame = 0; frame < 30; ++frame) {
        world.StepFrames(1);
        // Read after the frame, so the item must be placed from where the hands are now, not from
        // where they were a frame before.
        const glm::vec3 base = hands.Node().Position() + glm::vec3(0, 0.25f, 0);
        EXPECT_LT(glm::distance(Item(0)->View()->Position(), base), 1e-5f) << "frame " << frame;
    }
    EXPECT_GT(glm::distance(hands.Node().Position(), start), 1.0f) << "the body walked";
    holder.SetEnabled(false);
    const glm::vec3 left = Item(0)->View()->Position();
    // The agent's destination is still far off, so the body walks on and an unmoved item is the
    // holder's doing.
    world.StepSeconds(0.1);
    EXPECT_EQ(Item(0)->View()->Position(), left) << "a disabled holder moves nothing";
}

TEST_F(TowerTest, HigherItemsLagBehindWhileTheHandsMoveAndCatchUpWhenTheyRest) {
    Carry(3);
    stackObject.Node().Translate({1, 0, 0});
    world.StepSeconds(0.02);
    const float x0 = Item(0)->View()->Position().x;
    const float x2 = Item(2)->View()->Position().x;
    EXPECT_LT(x2, x0) << "the top trails the bottom";
    world.StepSeconds(2.0);
    EXPECT_NEAR(Item(2)->View()->Position().x, x0, 1e-3f);
    // The third item rests three offsets up: 3 * 0.25 = 0.75.
    EXPECT_NEAR(Item(2)->View()->Position().y, hands.Node().Position().y + 0.75f, 1e-3f);
}

TEST_F(TowerTest, ATowerGrownPastTwentyFourKeepsTheFactorItHadAtTwentyOneToTwentyThree) {
    Carry(22);
    EXPECT_EQ(holder.LerpSpeed(), PhysStackHolder::LerpSpeedSolid);
    // 22 + 3 = 25 passes 24, from where the present factor is kept.
    Carry(3);
    ASSERT_EQ(view.Stackables().size(), 25u);
    EXPECT_EQ(holder.LerpSpeed(), PhysStackHolder::LerpSpeedSolid);
}

}  // namespace
