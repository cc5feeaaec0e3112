/*
 * Runs coroutines on a component and checks in which frame each wait lets them go on. StartTask
 * runs a task at once up to the first wait that holds it, and StepFrames then resumes it. Worker's
 * fields and the logs passed in show how far a task has come. The expected counts rest on a game
 * time of 60 frames a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

class Worker : public Component {
public:
    Task WaitThenMark(double seconds) {
        co_await Wait::Seconds(seconds);
        resumedAtFrame = static_cast<int>(GetTime().FrameCount());
        resumedAt = GetTime().Elapsed();
    }
    // Has no end of its own, so it runs until it is stopped. ticks is 1 after the start and grows
    // by one each frame.
    Task CountFrames() {
        while (true) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    }
    Task Child(std::vector<int>* log) {
        log->push_back(1);
        co_await Wait::NextFrame();
        log->push_back(2);
    }
    // Goes on in the same frame in which Child ends, so 2 and 3 are logged together. The log must
    // outlive both tasks, as they hold only a pointer to it.
    Task Parent(std::vector<int>* log) {
        log->push_back(0);
        co_await Child(log);
        log->push_back(3);
    }
    Task UntilFlag() {
        co_await Wait::Until([this] { return flag; });
        ++ticks;
    }
    // Conditions that own a reference to what they watch, the first of which goes on at once.
    Task WatchWhileActive(Ref<SceneObject> target) {
        // Both conditions are named locals, so they and the references they own live in the
        // coroutine for as long as the task does.
        const auto active = [target] { return target && target->ActiveSelf(); };
        co_await Wait::While(active);
        ++ticks;
        const auto gone = [target] { return !target; };
        co_await Wait::Until(gone);
        ++ticks;
    }
    int resumedAtFrame = -1;
    double resumedAt = -1;
    int ticks = 0;
    bool flag = false;
};

struct WaitCase {
    double seconds;
    int frames;
};

class WaitSecondsTest : public ::testing::TestWithParam<WaitCase> {};

// Steps to one frame short of the expected one, where the task must still be waiting, and then one
// more. With a count of 1 the first call steps no frames, which shows that the wait does not end
// at once.
TEST_P(WaitSecondsTest, ResumesAfterExactlyTheGameTimeAsked) {
    TestWorld world;
    auto& w = world.Make<Worker>("W");
    world.Start();
    world.StepFrames(1);  // start from inside a running game
    int startFrame = static_cast<int>(world.GetTime().FrameCount());
    w.StartTask(w.WaitThenMark(GetParam().seconds));
    world.StepFrames(GetParam().frames - 1);
    EXPECT_EQ(w.resumedAtFrame, -1);
    world.StepFrames(1);
    EXPECT_EQ(w.resumedAtFrame, startFrame + GetParam().frames);
}

// At 60 frames a second 0.5 s is 30 frames. Waits of 0.01 s and of 0 s are shorter than one frame,
// and both end in the next.
INSTANTIATE_TEST_SUITE_P(Durations, WaitSecondsTest,
                         ::testing::Values(WaitCase{1.0, 60}, WaitCase{0.5, 30}, WaitCase{0.01, 1},
                                           WaitCase{2.0, 120}, WaitCase{0.0, 1}));

TEST(TaskTest, TasksEndWhenTheObjectIsDeactivatedButNotWhenOnlyTheComponentIsDisabled) {
    TestWorld world;
    auto& w = world.Make<Worker>("W");
    world.Start();
    TaskHandle h = w.StartTask(w.CountFrames());
    EXPECT_EQ(w.ticks, 1);  // runs at once up to its first wait
    w.SetEnabled(false);
    world.StepFrames(2);
    EXPECT_EQ(w.ticks, 3);
    EXPECT_TRUE(h.Running());

    w.Object().SetActive(false);
    // Deactivating ends the task right away, without a frame in between, and activating the object
    // again does not bring it back.
    EXPECT_FALSE(h.Running());
    w.Object().SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(w.ticks, 3);
}

TEST(TaskTest, StopByHandleAndAwaitedChildTasks) {
    TestWorld world;
    auto& w = world.Make<Worker>("W");
    world.Start();
    TaskHandle h = w.StartTask(w.CountFrames());
    world.StepFrames(1);
    h.Stop();
    world.StepFrames(3);
    // One tick at the start and one for the frame before Stop.
    EXPECT_EQ(w.ticks, 2);

    std::vector<int> log;
    w.StartTask(w.Parent(&log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

TEST(TaskTest, UntilResumesInTheFirstFrameTheConditionHolds) {
    TestWorld world;
    auto& w = world.Make<Worker>("W");
    world.Start();
    w.StartTask(w.UntilFlag());
    world.StepFrames(5);
    EXPECT_EQ(w.ticks, 0);
    w.flag = true;
    world.StepFrames(1);
    EXPECT_EQ(w.ticks, 1);
    w.StartTask(w.UntilFlag());  // already true: goes on at once
    EXPECT_EQ(w.ticks, 2);
}

// Written in place, such a condition is released twice by the compiler, so the waits refuse it.
using OwningCondition = decltype([r = Ref<SceneObject>()] { return !r; });
// A plain type stands for a lambda written inside the co_await, a reference type for a named one.
// A lambda that owns nothing is accepted in place.
static_assert(!Wait::Detail::SafeInPlace<OwningCondition>);
static_assert(Wait::Detail::SafeInPlace<OwningCondition&>);
static_assert(Wait::Detail::SafeInPlace<decltype([] { return true; })>);

TEST(TaskTest, ANamedConditionOwningAReferenceKeepsItForTheWholeTask) {
    TestWorld world;
    auto& w = world.Make<Worker>("W");
    auto& target = world.Make<Worker>("Target");
    world.Start();
    // With the target inactive the first condition is false from the start, which gives the first
    // tick. The second wait then holds, since the target still exists, until it is destroyed and
    // the reference reads as null.
    target.Object().SetActive(false);
    w.StartTask(w.WatchWhileActive(Ref<SceneObject>(&target.Object())));  // the first wait goes on at once
    EXPECT_EQ(w.ticks, 1);
    world.StepFrames(3);
    EXPECT_EQ(w.ticks, 1);
    world.GetScene().Destroy(target.Object());
    world.StepFrames(2);
    EXPECT_EQ(w.ticks, 2);
}

TEST(TaskTest, DelayedAndRepeatedCalls) {
    TestWorld world;
    auto& w = world.Make<Worker>("W");
    world.Start();
    int once = 0, repeated = 0;
    w.Invoke(0.5f, [&] { ++once; });
    w.InvokeRepeating(0.0f, 0.25f, [&] { ++repeated; });
    world.StepSeconds(1.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);  // at 1/60 (the first frame after the call), 0.25+, 0.5+, 0.75+
}

}  // namespace
