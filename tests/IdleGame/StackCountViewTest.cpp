// The count-of-capacity label of a stack.
#include "IdleGame/StackCountView.h"

#include <gtest/gtest.h>

#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiGroup.h"
#include "IdleGame/ObjectConsumerZone.h"
#include "ZoneFixture.h"

namespace {

using namespace Brenvik::IdleGame;
using namespace TestSupport;

// The zone fixture is a base class, so its world exists before the members below create their
// objects in it. Those members build on one another from top to bottom, which makes their order
// matter.
struct StackCountViewTest : ::testing::Test, ZoneFixture<ObjectConsumerZone> {
    StackPresenter& shelf = AddStack(world.CreateObject("Shelf"), 10);
    Engine::SceneObject& labelObject = world.CreateObject("Label");
    Engine::UiGroup& group = *labelObject.AddComponent<Engine::UiGroup>();
    Engine::TextField& text = *labelObject.AddComponent<Engine::TextField>();
    StackCountView& label = *labelObject.AddComponent<StackCountView>();
    Engine::SceneObject& player = MakeCarrier("Player", 10, true);
    Engine::SceneObject& assistant = MakeCarrier("Assistant", 10);

    void SetUp() override {
        // All references go in before Start(), so the label has its shelf, trigger, group and text
        // when it first runs.
        SetSetting(zone, "_selfStack", &shelf);
        SetSetting(label, "_stackPresenter", &shelf);
        SetSetting(label, "_trigger", &trigger);
        SetSetting(label, "_canvasGroup", &group);
        SetSetting(label, "_text", &text);
        Start();
    }
};

TEST_F(StackCountViewTest, ReadsCountOfCapacityAndACapacityChangeShowsAtTheNextChange) {
    EXPECT_EQ(text.Text(), "0/10");
    // Nobody has entered yet, so the label starts out invisible although its text is already
    // filled in.
    EXPECT_EQ(group.Opacity(), 0.0f);
    Fill(shelf, {1, 1, 1});
    EXPECT_EQ(text.Text(), "3/10");
    // A new capacity alone does not rewrite the text. The removal below does, and then both
    // numbers are current: 3 - 1 = 2 items of 12.
    shelf.ChangeCapacity(12);
    EXPECT_EQ(text.Text(), "3/10");
    shelf.RemoveAt(0);
    EXPECT_EQ(text.Text(), "2/12");
}

TEST_F(StackCountViewTest, StaysCurrentWhileDisabled) {
    label.SetEnabled(false);
    Fill(shelf, {1});
    // The text is read only after enabling again, so the test holds whether the label listens
    // while disabled or catches up on enabling.
    label.SetEnabled(true);
    EXPECT_EQ(text.Text(), "1/10");
}

TEST_F(StackCountViewTest, FadesInWhenACarrierEntersAndOutWhenAnyLeaves) {
    Enter(player);
    world.StepSeconds(1.0);
    EXPECT_NEAR(group.Opacity(), 1.0f, 1e-4f);
    Enter(assistant);
    // One leaving carrier is enough to fade the label out; carriers still inside are not counted.
    Leave(assistant);
    world.StepSeconds(1.0);
    EXPECT_EQ(group.Opacity(), 0.0f) << "also while the player is still inside";
}

}  // namespace
