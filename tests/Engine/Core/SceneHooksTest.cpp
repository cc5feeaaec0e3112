// The frame loop runs each hook of every component that runs (enabled, started, not being destroyed,
// and for Update not idle) as the walk reaches it, in execution order: a component switched on, off,
// idle, started or destroyed by a hook earlier in the same walk is found as it is by then.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

struct Probe;

/// What the probes share: every probe in the order the walks visit them, the calls seen, and the
/// random changes each call makes to the others.
struct Stage {
    std::mt19937 random{11};
    std::vector<Ref<Probe>> probes;  // creation order: the order of the walks (one execution order)
    std::vector<Ref<Probe>> destroyed;
    Probe* last = nullptr;  // the previous probe called in this walk
    int calls = 0;
    int gapsChecked = 0;
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }
};

void ExpectGapSkipped(Stage& stage, const Probe* until, bool fixed);

struct Probe : Component {
    Stage* stage = nullptr;
    bool started = false;
    bool idle = false;
    bool Runs(bool fixed) const {
        return IsActiveAndEnabled() && started && (fixed || !idle) &&
               std::none_of(stage->destroyed.begin(), stage->destroyed.end(),
                            [this](const Ref<Probe>& d) { return d.Get() == this; });
    }
    void Start() override { started = true; }
    void Update() override { Visit(false); }
    void FixedUpdate() override { Visit(true); }

    void Visit(bool fixed) {
        EXPECT_TRUE(Runs(fixed));
        ExpectGapSkipped(*stage, this, fixed);
        stage->last = this;
        ++stage->calls;
        Change();
    }

    void Change() {
        Stage& s = *stage;
        Probe* other = s.probes[s.Pick(s.probes.size())].Get();
        if (!other || other == this) return;
        switch (s.Pick(10)) {
            case 0:
            case 1:
                other->SetEnabled(!other->Enabled());
                break;
            case 2:
            case 3:
                other->Object().SetActive(!other->Object().ActiveSelf());
                break;
            case 4:
                if (s.Pick(6) == 0) {
                    s.destroyed.emplace_back(other);
                    other->Object().OwnerScene().Destroy(*other);
                }
                break;
            case 5:
            case 6:
                other->idle = !other->idle;
                other->SetUpdateIdle(other->idle);
                break;
            default:
                break;
        }
    }
};

/// Every probe the walk passed since the previous call (or since its start) did not run as it
/// passed it, nor could it have changed since: nothing runs between two calls.
void ExpectGapSkipped(Stage& stage, const Probe* until, bool fixed) {
    bool inGap = stage.last == nullptr;
    for (const Ref<Probe>& ref : stage.probes) {
        Probe* p = ref.Get();
        if (p == until && p) break;
        if (inGap && p) {
            EXPECT_FALSE(p->Runs(fixed)) << "a running component was passed over";
            ++stage.gapsChecked;
        }
        if (p && p == stage.last) inGap = true;
    }
}

/// Last in every walk and always running: it checks the gap after the last probe called.
struct Closer : Component {
    static constexpr int ExecutionOrder = 100;
    Stage* stage = nullptr;
    void Update() override { Close(false); }
    void FixedUpdate() override { Close(true); }
    void Close(bool fixed) {
        ExpectGapSkipped(*stage, nullptr, fixed);
        stage->last = nullptr;
    }
};

TEST(SceneHooksTest, EachWalkRunsWhatRunsAsItReachesItThroughChangesMadeOnTheWay) {
    TestWorld world;
    Stage stage;
    auto addProbe = [&] {
        auto& object = world.CreateObject("Probe");
        auto* probe = object.AddComponent<Probe>();
        probe->stage = &stage;
        if (stage.Pick(3) == 0) probe->SetEnabled(false);
        stage.probes.emplace_back(probe);
    };
    for (int i = 0; i < 40; ++i) addProbe();
    world.Make<Closer>("Closer").stage = &stage;
    world.Start();
    for (int frame = 0; frame < 300; ++frame) {
        // Switched on from outside the walks, and new ones joining.
        if (Probe* p = stage.probes[stage.Pick(stage.probes.size())].Get(); p && !p->Enabled())
            p->SetEnabled(true);
        if (frame % 10 == 0) addProbe();
        world.StepFrames(1);
    }
    // Enough happened for the check to mean something.
    EXPECT_GT(stage.calls, 3000);
    EXPECT_GT(stage.gapsChecked, 3000);
}

}  // namespace
