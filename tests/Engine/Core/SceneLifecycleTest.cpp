/*
 * Checks when the scene calls each lifecycle hook, in what order and how often, from start through
 * enabling and frames to destruction. Probes write their one-off hooks to a log shared by the
 * whole file and count their per-frame hooks, and the tests compare both after stepping the world.
 * Tests clear the log midway when only later calls matter. Destruction is requested first and
 * carried out by a following StepFrames, so its hooks and dead references are checked after that
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Kept outside the probes so that entries survive the components that wrote them, OnDestroy
// included. Being shared, it has to be emptied before each test.
std::vector<std::string> calls;

// Counts its callbacks into the shared log as "<hook> <object>".
class Probe : public Component {
public:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    // Counted and not logged, so that stepping many frames leaves the log short enough to compare
    // whole.
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDestroy() override { Log("OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Log(const char* hook) { calls.push_back(std::string(hook) + " " + Object().Name()); }
};

class EarlyProbe : public Probe {
public:
    // Lower values go first, so B comes before A in each phase although it was made after it.
    static constexpr int ExecutionOrder = -100;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    TestWorld world;
};

TEST_F(LifecycleTest, SceneStartRunsAwakeThenOnEnableThenStartInExecutionOrder) {
    world.Make<Probe>("A");
    world.Make<EarlyProbe>("B");
    auto& c = world.CreateObject("C");
    c.AddComponent<Probe>()->SetEnabled(false);
    world.Start();
    // Each phase covers all components before the next begins. C is disabled, so it awakes but
    // gets neither OnEnable nor Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake B", "Awake A", "Awake C", "OnEnable B", "OnEnable A",
                                               "Start B", "Start A"}));
}

TEST_F(LifecycleTest, ActivatingASubtreeLaterAwakensOnceAndStartsBeforeTheNextFrame) {
    auto& parent = world.CreateObject("P");
    parent.SetActive(false);
    auto& child = world.CreateObject("Child", &parent.Node());
    auto* probe = child.AddComponent<Probe>();
    world.Start();
    EXPECT_TRUE(calls.empty());

    parent.SetActive(true);
    // Both hooks run inside SetActive itself, while Start waits for the next frame and comes ahead
    // of that frame's Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake Child", "OnEnable Child"}));
    world.StepFrames(1);
    EXPECT_EQ(calls.back(), "Start Child");
    EXPECT_EQ(probe->updates, 1);

    calls.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    world.StepFrames(1);
    // Awake and Start happen once in a component's life, so switching off and on again repeats
    // only the enable pair.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable Child", "OnEnable Child"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenFirstEnabled) {
    auto& probe = world.Make<Probe>("A");
    probe.SetEnabled(false);
    world.Start();
    world.StepFrames(3);
    EXPECT_EQ(probe.updates, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake A"}));
    probe.SetEnabled(true);
    world.StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake A", "OnEnable A", "Start A"}));
    // The three frames spent disabled are not made up for; only the two after enabling count.
    EXPECT_EQ(probe.updates, 2);
}

// Declares no per-frame hook of its own; its subclass gets Update and LateUpdate from a middle class.
class Quiet : public Component {};
class Ticking : public Component {
public:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    int ticks = 0;
};
// Overrides nothing itself, so its hooks can only be found by looking at the class between it and
// Component.
class TickingLeaf : public Ticking {};

TEST_F(LifecycleTest, EachPassVisitsTheTypesThatDeclareItsHookAnywhereBelowComponent) {
    // These flags belong to the type and are read here before any instance exists.
    EXPECT_FALSE(ComponentType::Of<Quiet>().update);
    EXPECT_FALSE(ComponentType::Of<Quiet>().fixedUpdate);
    EXPECT_FALSE(ComponentType::Of<Quiet>().lateUpdate);
    EXPECT_TRUE(ComponentType::Of<TickingLeaf>().update) << "declared by a class in between";
    EXPECT_TRUE(ComponentType::Of<TickingLeaf>().lateUpdate);
    EXPECT_FALSE(ComponentType::Of<TickingLeaf>().fixedUpdate);
    EXPECT_TRUE(ComponentType::Of<Probe>().fixedUpdate);

    world.Make<Quiet>("Q");
    auto& leaf = world.Make<TickingLeaf>("L");
    auto& probe = world.Make<Probe>("P");
    world.Start();
    world.StepFrames(3);
    // Update and LateUpdate each add one, so three frames give 3 * 2 = 6.
    EXPECT_EQ(leaf.ticks, 6);
    EXPECT_EQ(probe.updates, 3);
    // Made later, destroyed later: the passes follow.
    auto& late = world.Make<TickingLeaf>("Late");
    world.StepFrames(1);
    EXPECT_EQ(late.ticks, 2);
    world.GetScene().Destroy(leaf.Object());
    world.StepFrames(2);
    // 2 from its first frame and 2 * 2 from these two: removing the other component of its type
    // must not disturb its visits.
    EXPECT_EQ(late.ticks, 6);
}

TEST_F(LifecycleTest, PhysicsStepsFollowTheFixedStep) {
    auto& probe = world.Make<Probe>("A");
    world.Start();
    world.StepSeconds(1.0);  // 60 frames of 1/60 s: 50 steps of 0.02 s
    // The two counts differ because frames and physics steps run at their own rates: 1.0 / 0.02 =
    // 50.
    EXPECT_EQ(probe.updates, 60);
    EXPECT_EQ(probe.fixedUpdates, 50);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsReadAsNone) {
    auto& parent = world.CreateObject("P");
    auto& child = world.CreateObject("Child", &parent.Node());
    auto* probe = child.AddComponent<Probe>();
    world.Start();
    // One reference each to the component, its object and its node, as all three must read as none
    // afterwards.
    Ref<Probe> ref = probe;
    Ref<SceneObject> objectRef = &child;
    Ref<SceneNode> nodeRef = &child.Node();

    world.GetScene().Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    // Cleared after the Destroy call, so the hooks compared below are known to have run within the
    // frame.
    calls.clear();
    world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable Child", "OnDestroy Child"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(nodeRef);
    // Only the parent was destroyed, so a count of zero shows that the child went with it.
    EXPECT_EQ(world.GetScene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentDestroyedAloneLeavesItsObject) {
    auto& a = world.CreateObject("A");
    auto* probe = a.AddComponent<Probe>();
    world.Start();
    world.GetScene().Destroy(*probe);
    EXPECT_EQ(a.GetComponent<Probe>(), nullptr);  // a component being destroyed is no longer found
    world.StepFrames(1);
    // Unlike the lookup above, the object's own list is checked only after the frame, when the
    // component has really been removed.
    EXPECT_EQ(a.Components().size(), 0u);
    EXPECT_NE(world.GetScene().Find("/A"), nullptr);
}

// Destroys more as it goes: an object, and a component on an object that stays.
class Cascade : public Probe {
public:
    void OnDestroy() override {
        // Logs before asking for more destruction, so A's entry stands ahead of those for B and C.
        // Either reference may be left unset, hence the null checks.
        Probe::OnDestroy();
        if (SceneObject* o = object.Get()) GetScene().Destroy(*o);
        if (Component* c = component.Get()) GetScene().Destroy(*c);
    }
    Ref<SceneObject> object;
    Ref<Component> component;
};

TEST_F(LifecycleTest, WhatOnDestroyDestroysGoesInTheSameFrameWhileTheRestRunsOn) {
    auto& a = world.CreateObject("A");
    auto* cascade = a.AddComponent<Cascade>();
    auto& b = world.CreateObject("B");
    b.AddComponent<Probe>();
    auto& c = world.CreateObject("C");
    // Both probes on C log under the same object name, so the log cannot tell which one went; the
    // pointer comparison with keeper below does.
    auto* lone = c.AddComponent<Probe>();
    auto* keeper = c.AddComponent<Probe>();
    auto* survivor = world.CreateObject("D").AddComponent<Probe>();
    cascade->object = &b;
    cascade->component = lone;
    world.Start();
    // Destroys the component alone, so A itself stays. With B gone, A, C and D make up the 3
    // objects counted below.
    world.GetScene().Destroy(*cascade);
    calls.clear();
    world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable A", "OnDestroy A", "OnDisable B", "OnDestroy B",
                                               "OnDisable C", "OnDestroy C"}));
    EXPECT_EQ(world.GetScene().ObjectCount(), 3u);
    EXPECT_TRUE(a.Components().empty());
    ASSERT_EQ(c.Components().size(), 1u);
    EXPECT_EQ(c.Components()[0].get(), keeper);
    // Taken after the frame of the destruction, so that the next two frames are measured on their
    // own.
    const int survivorUpdates = survivor->updates, keeperUpdates = keeper->updates;
    world.StepFrames(2);
    EXPECT_EQ(survivor->updates, survivorUpdates + 2);
    EXPECT_EQ(keeper->updates, keeperUpdates + 2);
}

class SelfDestroyer : public Component {
public:
    void Update() override {
        GetScene().Destroy(Object());
        // Still valid after the Destroy call, because the object is kept until the frame ends.
        ++updates;
    }
    int updates = 0;
};

TEST_F(LifecycleTest, AnObjectMayDestroyItselfDuringUpdate) {
    auto& d = world.Make<SelfDestroyer>("D");
    auto& other = world.Make<Probe>("Other");
    world.Start();
    Ref<SelfDestroyer> ref = &d;
    world.StepFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(other.updates, 2);
}

}  // namespace
