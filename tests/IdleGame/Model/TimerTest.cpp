/*
 * Drives a countdown by hand with Start, Tick and Stop, and checks the order of its events and the
 * time left that listeners see. The fixture subscribes to all four events before each test and
 * appends an entry to one log as each is raised, so a test can compare whole sequences. No real
 * time passes: the countdown moves only by the amounts given to Tick.
 */
#include "IdleGame/Model/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brenvik::IdleGame::Model::ITimer;
using Brenvik::IdleGame::Model::Timer;

struct Entry {
    std::string event;
    float timeLeft;
};

// Records every event with the time left that its listeners see, through the read-only face.
class TimerTest : public ::testing::Test {
protected:
    Timer timer;
    std::vector<Entry> log;
    // Declared after timer and log, so the subscriptions end before the two objects their
    // listeners use are destroyed.
    std::vector<Engine::Subscription> subs;

    void SetUp() override {
        ITimer& face = timer;
        Listen(face.Started, "Started");
        Listen(face.Stopped, "Stopped");
        Listen(face.Completed, "Completed");
        Listen(face.Updated, "Updated");
    }
    void Listen(Engine::Event<>& event, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event is
        // raised; TimeLeft is read at that moment, not at the end of the tick.
        subs.push_back(event.Subscribe([this, name] { log.push_back({name, timer.TimeLeft()}); }));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : log) names.push_back(e.event);
        return names;
    }
};

TEST_F(TimerTest, CompletingTickReportsTheOvershootThenZero) {
    timer.Start(0.5f);
    timer.Tick(0.3f);
    timer.Tick(0.3f);

    ASSERT_EQ(Names(), (std::vector<std::string>{"Started", "Updated", "Updated", "Completed"}));
    EXPECT_FLOAT_EQ(log[1].timeLeft, 0.2f);
    // 0.5 - 0.3 - 0.3 gives -0.1: Updated is raised with the raw remainder, and the time is set to
    // zero before Completed.
    EXPECT_NEAR(log[2].timeLeft, -0.1f, 1e-6f);
    EXPECT_EQ(log[3].timeLeft, 0.0f);
    EXPECT_EQ(timer.TimeLeft(), 0.0f);
    EXPECT_EQ(timer.TotalTime(), 0.5f);

    log.clear();
    timer.Tick(0.3f);  // idle again
    EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, AnExactRunOutCompletes) {
    timer.Start(1.0f);
    // Leaves exactly 0, so reaching zero is enough to complete and no overshoot is needed.
    timer.Tick(1.0f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Started", "Updated", "Completed"}));
}

TEST_F(TimerTest, IdleTimersIgnoreTicks) {
    timer.Tick(1.0f);
    EXPECT_TRUE(log.empty());

    timer.Start(0.0f);  // starts, but is idle at once
    // No Updated or Completed follows, so code that waits for Completed gets no call from a
    // countdown of zero length.
    for (int i = 0; i < 3; ++i) timer.Tick(0.5f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Started"}));
}

TEST_F(TimerTest, StopEndsWithoutCompletingAndKeepsTheTotal) {
    timer.Stop();  // idle: still reported
    timer.Start(2.0f);
    timer.Tick(0.5f);
    timer.Stop();
    timer.Tick(0.5f);

    EXPECT_EQ(Names(), (std::vector<std::string>{"Stopped", "Started", "Updated", "Stopped"}));
    EXPECT_EQ(timer.TimeLeft(), 0.0f);
    EXPECT_EQ(timer.TotalTime(), 2.0f);
}

TEST_F(TimerTest, StartWhileRunningRestarts) {
    timer.Start(2.0f);
    timer.Tick(1.5f);
    timer.Start(3.0f);
    EXPECT_EQ(timer.TimeLeft(), 3.0f);
    EXPECT_EQ(timer.TotalTime(), 3.0f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Started", "Updated", "Started"}));
}

TEST_F(TimerTest, ACompletedListenerStartsTheNextCountdownInTheSameTick) {
    // Start is called from inside Tick, so Tick must not reset the time after raising Completed or
    // the new countdown would be lost. The overshoot of 0.5 is dropped: 4.0 is left, not 3.5.
    auto restart = timer.Completed.Subscribe([this] { timer.Start(4.0f); });
    timer.Start(1.0f);
    timer.Tick(1.5f);

    EXPECT_EQ(timer.TimeLeft(), 4.0f);
    EXPECT_EQ(timer.TotalTime(), 4.0f);
    timer.Tick(1.0f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 3.0f);
}

}  // namespace
