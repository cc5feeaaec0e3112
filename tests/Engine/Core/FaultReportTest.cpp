// An exception out of the game's code is caught where the engine called it, reported once per
// component and message with the object's path and the component's type, and the game goes on; a
// strict world reports the first one the same way and lets it through.
#include "Engine/Core/FaultReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Raises `message` from the hook named `failIn`, and counts its frames.
class Thrower : public Component {
public:
    // Reports print this in brackets after the object's path, so the expected texts must match it.
    static constexpr const char* TypeName = "Thrower";
    // Empty by default, which matches no hook: the thrower stays quiet until a test names one.
    std::string failIn;
    std::string message = "the shower has no water";
    int updates = 0;

    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void Start() override { Fail("Start"); }
    void Update() override {
        // Counted before raising, so a frame whose Update fails is counted too.
        ++updates;
        Fail("Update");
    }
    void FixedUpdate() override { Fail("FixedUpdate"); }
    void LateUpdate() override { Fail("LateUpdate"); }
    void OnDisable() override { Fail("OnDisable"); }
    void OnDestroy() override { Fail("OnDestroy"); }
    void OnVolumeEnter(Volume&) override { Fail("OnVolumeEnter"); }

private:
    void Fail(const char* hook) {
        // failIn is a std::string, so this compares the text and not the pointers.
        if (failIn == hook) throw InvalidOperationError(message);
    }
};

// The bystander: its count shows that other components still get every frame while the thrower
// fails.
class Counter : public Component {
public:
    static constexpr const char* TypeName = "Counter";
    int updates = 0;
    void Update() override { ++updates; }
};

class FailingAwake : public Component {
public:
    static constexpr const char* TypeName = "FailingAwake";
    void Awake() override { throw InvalidOperationError("no room in the yard"); }
};

// Adds a FailingAwake to its object in its first Update: one engine call inside another.
class Builder : public Component {
public:
    static constexpr const char* TypeName = "Builder";
    void Update() override { Object().AddComponent<FailingAwake>(); }
};

class TaskStarter : public Component {
public:
    static constexpr const char* TypeName = "TaskStarter";
    void Start() override {
        // The lambda captures nothing, so the coroutine does not depend on the closure, which is
        // gone once this statement ends. It raises only after being resumed, when Start has long
        // returned, so the report cannot come from the call to Start.
        StartTask([]() -> Task {
            co_await Wait::NextFrame();
            throw InvalidOperationError("the bus broke down");
        }());
    }
};

// Subscribes, from its OnEnable, a handler that raises.
class Till : public Component {
public:
    static constexpr const char* TypeName = "Till";
    // Must be set before OnEnable runs; the test does so between Make and world.Start().
    Event<int>* paid = nullptr;
    Subscription subscription;
    void OnEnable() override {
        subscription = paid->Subscribe([](int) { throw InvalidOperationError("no change for the bill"); });
    }
};

// Invokes the event from its own Update, so the handler's exception is raised during a call made
// for this component, while the report must name the subscriber.
class Cashier : public Component {
public:
    static constexpr const char* TypeName = "Cashier";
    Event<int>* paid = nullptr;
    void Update() override { paid->Invoke(5); }
};

// Members are initialised in the order declared: the world comes first because the service, the
// objects and both components are taken from it. The thrower sits on a nested object, so that
// reports have to give a full path.
struct FaultReportTest : ::testing::Test {
    TestWorld world;
    std::ostringstream out;
    FaultReport& faults = world.GetWorld().Service<FaultReport>();
    SceneObject& shower = world.CreateObject("Shower", &world.CreateObject("Prison").Node());
    Thrower& thrower = *shower.AddComponent<Thrower>();
    Counter& counter = world.Make<Counter>("Yard");

    void SetUp() override {
        // The tests expect the game to go on unless they say otherwise; the strict ones switch
        // this back on before starting the world.
        faults.SetStrict(false);
        faults.SetOutput(out);
    }
    // Builds the whole line of a report in a world that is not strict. Strict tests spell out
    // their line instead, as it lacks the ending about the game going on.
    static std::string Report(const std::string& where, const std::string& call, const std::string& message) {
        return "error: " + where + ": " + call + " raised: " + message + " (the game goes on)\n";
    }
    // Reads the thrower's current message, so the text has to be built before that message changes
    // or the thrower is destroyed.
    std::string ShowerReport(const std::string& call) const {
        return Report("/Prison/Shower (Thrower)", call, thrower.message);
    }
};

class LifecycleHookTest : public FaultReportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LifecycleHookTest, IsReportedOnceAndTheGameGoesOn) {
    thrower.failIn = GetParam();
    // Built now because the thrower no longer exists once the shower has been destroyed.
    const std::string expected = ShowerReport(thrower.failIn);
    world.Start();
    world.StepFrames(5);
    // OnDisable and OnDestroy get their turn to fail only through this. The five frames on either
    // side give the counter its 10, and give the per-frame hooks repeated failures that must still
    // make one report.
    world.GetScene().Destroy(shower);
    world.StepFrames(5);
    EXPECT_EQ(world.GetScene().Find("/Prison/Shower"), nullptr) << "the object is destroyed all the same";
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(faults.Count(), 1u);
    EXPECT_EQ(counter.updates, 10) << "the other components run every frame";
}
// OnVolumeEnter is left to a test of its own, since it needs volumes and a body to be called.
INSTANTIATE_TEST_SUITE_P(Hooks, LifecycleHookTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "FixedUpdate",
                                           "LateUpdate", "OnDisable", "OnDestroy"));

TEST_F(FaultReportTest, EachComponentAndMessageIsReportedOnce) {
    thrower.failIn = "Update";
    world.Start();
    world.StepFrames(3);
    // Kept before the message changes, because the same call below yields the text with the new
    // message.
    const std::string first = ShowerReport("Update");
    thrower.message = "the shower is flooded";
    world.StepFrames(3);
    EXPECT_EQ(out.str(), first + ShowerReport("Update"));
    EXPECT_EQ(thrower.updates, 6) << "it is still called each frame";
}

TEST_F(FaultReportTest, AStrictWorldReportsTheFirstOneAndLetsItThrough) {
    faults.SetStrict(true);
    thrower.failIn = "Update";
    world.Start();
    EXPECT_THROW(world.StepFrames(1), InvalidOperationError);
    EXPECT_EQ(out.str(), "error: /Prison/Shower (Thrower): Update raised: the shower has no water\n");
}

TEST_F(FaultReportTest, AStrictWorldReportsItOnceThroughNestedEngineCalls) {
    faults.SetStrict(true);
    // The exception passes through two engine calls on its way out, AddComponent inside the
    // builder's Update. Only the inner one, the Awake that raised, may be reported.
    world.Make<Builder>("Workshop");
    world.Start();
    EXPECT_THROW(world.StepFrames(1), InvalidOperationError);
    EXPECT_EQ(out.str(), "error: /Workshop (FailingAwake): Awake raised: no room in the yard\n");
}

TEST_F(FaultReportTest, ATaskIsReportedAsTheComponentThatStartedIt) {
    world.Make<TaskStarter>("Gate");
    world.Start();
    world.StepFrames(3);
    EXPECT_EQ(out.str(), Report("/Gate (TaskStarter)", "a task", "the bus broke down"));
    EXPECT_EQ(counter.updates, 3);
}

TEST_F(FaultReportTest, AnEventHandlerIsReportedAsItsSubscriberAndTheOthersStillRun) {
    Event<int> paid;
    int heard = 0;
    world.Make<Till>("Till").paid = &paid;
    auto later = paid.Subscribe([&](int amount) { heard += amount; });
    world.Make<Cashier>("Cashier").paid = &paid;
    world.Start();
    // The cashier pays 5 in each of two frames, hence the 10 below. The till's handler raises both
    // times but is reported once.
    world.StepFrames(2);
    EXPECT_EQ(heard, 10) << "the handler after the failing one ran each time";
    EXPECT_EQ(out.str(), Report("/Till (Till)", "an event handler", "no change for the bill"));
}

// Here the test itself invokes the event, with no engine call around it to catch the exception. It
// reaches the caller and nothing is written, although the world is not strict.
TEST_F(FaultReportTest, AnEventRaisedOutsideTheEnginesCallsLetsTheExceptionThrough) {
    Event<> rang;
    auto subscription = rang.Subscribe([] { throw InvalidOperationError("no one at the gate"); });
    EXPECT_THROW(rang.Invoke(), InvalidOperationError);
    EXPECT_EQ(out.str(), "");
}

TEST_F(FaultReportTest, APhysicsReportIsContained) {
    thrower.failIn = "OnVolumeEnter";
    // Neither object is moved from its default position, so the two volumes overlap from the start
    // and the trigger is entered without any motion.
    shower.AddComponent<Volume>()->SetTrigger(true);
    auto& prisoner = world.CreateObject("Prisoner");
    prisoner.AddComponent<Volume>();
    prisoner.AddComponent<RigidBody>()->SetKinematic(true);
    world.Start();
    world.StepFrames(12);
    EXPECT_EQ(out.str(), ShowerReport("OnVolumeEnter"));
    EXPECT_EQ(counter.updates, 12);
}

TEST_F(FaultReportTest, PastTheMostReportsTheRestAreNotWritten) {
    thrower.failIn = "Update";
    world.Start();
    for (std::size_t i = 0; i < FaultReport::MostReports + 5; ++i) {
        // A new message each frame makes every failure a new report, so the loop asks for five
        // more than the limit.
        thrower.message = "fault " + std::to_string(i);
        world.StepFrames(1);
    }
    EXPECT_EQ(faults.Count(), FaultReport::MostReports);
    const std::string text = out.str();
    // The one extra line is the notice that further reports are not written; Count() does not
    // include it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(FaultReport::MostReports) + 1);
    EXPECT_NE(text.find("further ones are not"), std::string::npos);
}

}  // namespace
