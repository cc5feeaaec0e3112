// The countdown ring, on its own and bound to a zone.
#include "IdleGame/TimerView.h"

#include <gtest/gtest.h>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiGroup.h"
#include "IdleGame/ObjectProducerZone.h"
#include "IdleGame/StackInteractableTimeView.h"
#include "ZoneFixture.h"

namespace {

using namespace Brenvik::IdleGame;
using namespace TestSupport;

// Plain pointers to one scene object and its components, which belong to the world, so a Ring is
// usable only while that world lives.
struct Ring {
    Engine::SceneObject* object;
    Engine::UiGroup* group;
    Engine::Image* image;
    TimerView* view;
};

// The step times in the tests are built on the half-second fade set here: 0.5 s completes it and
// 0.25 s lands midway.
Ring MakeRing(Engine::TestWorld& world) {
    Ring ring;
    ring.object = &world.CreateObject("Ring");
    ring.group = ring.object->AddComponent<Engine::UiGroup>();
    ring.image = ring.object->AddComponent<Engine::Image>();
    ring.view = ring.object->AddComponent<TimerView>();
    SetSetting(*ring.view, "_timerCanvasGroup", ring.group);
    SetSetting(*ring.view, "_timerImage", ring.image);
    SetSetting(*ring.view, "_fadeDuration", 0.5f);
    return ring;
}

// The world must stay declared before the ring, whose initialiser already creates objects in it.
struct TimerViewTest : ::testing::Test {
    Engine::TestWorld world;
    Ring ring = MakeRing(world);
    Model::Timer timer;

    void SetUp() override {
        world.Start();
        ring.view->Init(timer);
    }
};

// Two clocks run here. World steps move only the fade, and the countdown moves only through Tick,
// so the first step completes the fade with the timer still at its full second.
TEST_F(TimerViewTest, ARunningCountdownFadesInAndFillsThenFadesOutEmpty) {
    EXPECT_EQ(ring.group->Opacity(), 0.0f) << "hidden when enabled";
    timer.Start(1.0f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(ring.group->Opacity(), 1.0f, 1e-4f);
    timer.Tick(0.25f);
    EXPECT_FLOAT_EQ(ring.image->FillAmount(), 0.25f);
    // 0.25 + 0.8 passes the 1.0 s length, so this tick completes the countdown instead of filling
    // the ring beyond full.
    timer.Tick(0.8f);
    EXPECT_EQ(ring.image->FillAmount(), 0.0f) << "emptied at once on completion";
    world.StepSeconds(0.25);
    EXPECT_GT(ring.group->Opacity(), 0.0f);
    EXPECT_LT(ring.group->Opacity(), 1.0f);
    world.StepSeconds(0.3);
    EXPECT_EQ(ring.group->Opacity(), 0.0f);
}

// The opacity is set by hand and the timer never started, so the fade-out has to come from Stop
// itself.
TEST_F(TimerViewTest, StoppingAnIdleTimerStillFadesAShownRingOut) {
    ring.group->SetOpacity(1.0f);
    timer.Stop();
    world.StepSeconds(0.6);
    EXPECT_EQ(ring.group->Opacity(), 0.0f);
}

TEST_F(TimerViewTest, ANewTimerReplacesTheOldOneAndADisabledRingIgnoresBoth) {
    Model::Timer other;
    ring.view->Init(other);
    timer.Start(1.0f);
    world.StepSeconds(0.6);
    EXPECT_EQ(ring.group->Opacity(), 0.0f) << "the old timer is no longer shown";
    ring.view->SetEnabled(false);
    other.Start(1.0f);
    // Would bring the fill to 0.5 if the view were listening.
    other.Tick(0.5f);
    EXPECT_EQ(ring.image->FillAmount(), 1.0f) << "untouched while disabled";
    ring.view->SetEnabled(true);
    // The timer has now run 0.5 + 0.25 of its 1.0 s. The fill follows the timer's total, including
    // the part that passed while the ring was disabled.
    other.Tick(0.25f);
    EXPECT_FLOAT_EQ(ring.image->FillAmount(), 0.75f);
}

TEST(StackInteractableTimeViewTest, AZoneRingFillsOverOnePeriodAndFadesOutWhenTheVisitorLeaves) {
    ZoneFixture<ObjectProducerZone> f;
    Ring ring = MakeRing(f.world);
    auto& binder = f.world.Make<StackInteractableTimeView>("Binder");
    SetSetting(binder, "_stackInteractableZone", &f.zone);
    SetSetting(binder, "_timerView", ring.view);
    SetSetting(f.zone, "_template", &f.MakeTemplate(1));
    Engine::SceneObject& player = f.MakeCarrier("Player", 5, true);
    f.period = 1.0f;
    f.Start();

    std::vector<float> fills;
    auto updates = f.zone.Timer().Updated.Subscribe([&] { fills.push_back(ring.image->FillAmount()); });
    f.Enter(player);
    f.world.StepUntil([&] { return f.Stack(player).Count() == 1; }, 2.0);
    // One second at 60 frames gives about 60 updates, so 50 leaves a margin. The first fill should
    // be near 1/60, well below 0.05.
    ASSERT_GE(fills.size(), 50u);
    EXPECT_LT(fills.front(), 0.05f);
    EXPECT_GT(fills.back(), 0.95f) << "full at the end of the period";
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_EQ(ring.image->FillAmount(), 0.0f);

    // Longer than the 0.5 s fade but shorter than the 1 s period, so the next countdown is still
    // running when the opacity is read.
    f.world.StepSeconds(0.7);
    EXPECT_NEAR(ring.group->Opacity(), 1.0f, 1e-4f) << "shown for the next period";
    f.Leave(player);
    f.world.StepSeconds(0.6);
    EXPECT_EQ(ring.group->Opacity(), 0.0f);
    EXPECT_EQ(ring.image->FillAmount(), 0.0f);
}

}  // namespace
