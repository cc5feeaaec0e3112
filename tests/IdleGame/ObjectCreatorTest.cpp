// The creator that fills a pickup point in batches, stops when full and resumes on a take.
#include "IdleGame/ObjectCreator.h"

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Ui/TextField.h"
#include "IdleGame/ObjectTransferZone.h"
#include "ZoneFixture.h"

namespace {

using namespace Brenvik::IdleGame;
using namespace TestSupport;

struct ObjectCreatorTest : ::testing::Test, ZoneFixture<ObjectTransferZone> {
    Engine::SceneObject& printer = world.CreateObject("Printer");
    ObjectCreator& creator = *printer.AddComponent<ObjectCreator>();
    StackPresenter& tray = AddStack(world.CreateObject("Tray"), 5);
    Engine::TextField& label = world.Make<Engine::TextField>("FullLabel");
    Engine::SceneObject& spawn = world.CreateObject("Spawn", &printer.Node());
    Engine::SceneObject& player = MakeCarrier("Player", 10, true);
    // A member rather than a constant, so that a derived fixture can change it in its constructor,
    // before SetUp hands it to the creator.
    float spawnPeriod = 0.5f;

    void SetUp() override {
        spawn.Node().SetPosition({3, 1, 0});
        // The printer is turned so that an item copying its rotation, or that of the spawn point
        // below it, would differ from the unrotated one the tests expect.
        printer.Node().SetEulerAngles({0, 90, 0});
        SetSetting(zone, "_selfStack", &tray);
        SetSetting(creator, "StackPresenter", &tray);
        SetSetting(creator, "Template", &MakeTemplate(4));
        SetSetting(creator, "CreatingItemCount", 2);
        SetSetting(creator, "_spawnObjectPosition", &spawn.Node());
        SetSetting(creator, "_objectTransferZone", &zone);
        SetSetting(creator, "_timeBetweenSpawnItem", spawnPeriod);
        SetSetting(creator, "_text", &label);
        period = 0.1f;
        Start();
    }
    /// Runs until the next batch and returns how many items it made.
    int NextBatch() {
        const int before = tray.Count();
        // The limit is slightly longer than one period, 0.6 seconds by default, enough for one
        // batch but not two. If the count does not change, the result is 0.
        world.StepUntil([&] { return tray.Count() != before; }, spawnPeriod + 0.1);
        return tray.Count() - before;
    }
};

TEST_F(ObjectCreatorTest, BatchesFillTheRoomLeftThenTheCreatorWaitsFull) {
    EXPECT_EQ(NextBatch(), 2);
    EXPECT_EQ(NextBatch(), 2);
    EXPECT_FALSE(creator.IStackIsFull());
    EXPECT_EQ(NextBatch(), 1) << "capacity 5, 4 made: a batch of one";
    EXPECT_TRUE(creator.IStackIsFull());
    EXPECT_EQ(creator.ItemsCountView(), 5);
    EXPECT_EQ(creator.ITimer().TimeLeft(), 0.0f) << "no new period while full";
    // Four periods' worth of time, in which a creator that was still running would have tried
    // further batches.
    world.StepSeconds(2.0);
    EXPECT_EQ(tray.Count(), 5);
    EXPECT_TRUE(label.Object().ActiveSelf());
}

TEST_F(ObjectCreatorTest, ItemsAreCopiesMadeAtTheSpawnPoint) {
    ASSERT_EQ(NextBatch(), 2);
    for (auto* item : tray.Data()) {
        EXPECT_EQ(item->Layer(), 4);
        // The tray has no view, so the item stays where it was made.
        EXPECT_EQ(item->View()->Position(), spawn.Node().Position());
        // The identity rotation, with glm's w component first: items take the spawn point's
        // position but not its rotation.
        EXPECT_EQ(item->View()->Rotation(), glm::quat(1, 0, 0, 0));
    }
}

TEST_F(ObjectCreatorTest, ATakeFromThePickupPointResumesAFullCreatorAndHidesTheLabel) {
    world.StepUntil([&] { return creator.IStackIsFull(); }, 5.0);
    Enter(player);
    // The player leaves as soon as one item has arrived, so the tray goes from 5 to 4 and the next
    // batch has room for just one.
    world.StepUntil([&] { return Stack(player).Count() == 1; }, 1.0);
    Leave(player);
    EXPECT_FALSE(creator.IStackIsFull());
    EXPECT_EQ(creator.ItemsCountView(), 4);
    EXPECT_FALSE(label.Object().ActiveSelf());
    EXPECT_GT(creator.ITimer().TimeLeft(), 0.0f);
    EXPECT_EQ(NextBatch(), 1);
    EXPECT_TRUE(creator.IStackIsFull());
}

struct ObjectCreatorRefusedTest : ObjectCreatorTest {
    ObjectCreatorRefusedTest() {
        // 1 << 3 accepts layer 3 alone. The base constructor has already built the tray, and SetUp
        // has not yet started the world, so the mask is in place from the first frame.
        SetSetting(tray, "_stackableTypes._value", 1 << 3);
    }  // the paper is layer 4
};

TEST_F(ObjectCreatorRefusedTest, ATrayThatRefusesTheTemplatesLayerGetsNothingAndNothingRaises) {
    // Counted after the start, so a copy made and then left outside the tray would show up as a
    // difference.
    const std::size_t objects = world.GetScene().ObjectCount();
    EXPECT_NO_THROW(world.StepSeconds(2.0));
    EXPECT_EQ(tray.Count(), 0);
    EXPECT_EQ(creator.ItemsCountView(), 0);
    EXPECT_EQ(world.GetScene().ObjectCount(), objects) << "no copy is made for a stack that refuses it";
}

struct ObjectCreatorPeriodTest : ObjectCreatorTest, ::testing::WithParamInterface<float> {
    // Runs after the base has set 0.5 and before SetUp reads the value, so the creator receives
    // the parameter.
    ObjectCreatorPeriodTest() { spawnPeriod = GetParam(); }
};

TEST_P(ObjectCreatorPeriodTest, APeriodOfZeroOrLessNeverMakesABatch) {
    world.StepSeconds(1.0);
    EXPECT_EQ(tray.Count(), 0);
    EXPECT_FALSE(creator.IStackIsFull());
}
// NaN makes every ordered comparison false, so a check such as period <= 0 alone would let it
// through.
INSTANTIATE_TEST_SUITE_P(Periods, ObjectCreatorPeriodTest,
                         ::testing::Values(0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()));

}  // namespace
