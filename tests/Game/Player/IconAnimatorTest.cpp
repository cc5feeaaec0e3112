// The shop icons' pulses: each icon its own, from the first visit of its room to its purchase.
#include "Game/Player/IconAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/SceneNode.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Economy/UpgradesShop.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/Trigger.h"

namespace {

using TestSupport::SetSetting;

// Pulses two shop icons through the doors, the shops and the save, and measures each pulse by the
// largest scale it reaches. SetUp wires the animator before the world starts, so its settings are
// in place from the first frame. A door's Enter begins the pulse of its room's icon and the
// matching purchase ends it; the tests trigger both directly, with no player in the world. The two
// icons rest at different scales, 2 and 1, so a mix-up between them shows in the numbers.
struct IconAnimatorTest : ::testing::Test {
    Engine::TestWorld world;
    Engine::SceneObject& speedIcon = world.CreateObject("SpeedIcon");
    Engine::SceneObject& hireIcon = world.CreateObject("HireIcon");
    Brenvik::IdleGame::Trigger& hrDoor = world.Make<Brenvik::IdleGame::Trigger>("HiringRoomDoor");
    Brenvik::IdleGame::Trigger& upDoor = world.Make<Brenvik::IdleGame::Trigger>("UpgradesRoomDoor");
    AssistantsShop& assistantsShop = world.Make<AssistantsShop>("AssistantsShop");
    UpgradesShop& upgradesShop = world.Make<UpgradesShop>("UpgradesShop");
    Brenvik::IdleGame::AssistantsSavePresenter& assistantsSaves =
        world.Make<Brenvik::IdleGame::AssistantsSavePresenter>("AssistantsSaves");
    IconAnimator& animator = world.Make<IconAnimator>("Icons");

    void SetUp() override {
        speedIcon.Node().SetLocalScale({2, 2, 1});
        hireIcon.Node().SetLocalScale({1, 1, 1});
        SetSetting(animator, "_icons", std::vector<Engine::SceneNode*>{&speedIcon.Node(), &hireIcon.Node()});
        SetSetting(animator, "_targetScale", 0.5f);
        SetSetting(animator, "_duration", 0.5f);
        SetSetting(animator, "_hrTrigger", &hrDoor);
        SetSetting(animator, "_upgradesTrigger", &upDoor);
        SetSetting(animator, "_assistantsShop", &assistantsShop);
        SetSetting(animator, "_upgradesShop", &upgradesShop);
        SetSetting(animator, "_assistantsSave", &assistantsSaves);
        SetSetting(assistantsSaves, "_guid", std::string("AssistantsSaves"));
        world.Start();
    }
    /// The largest x scale the icon reaches over one second.
    float Peak(Engine::SceneObject& icon) {
        float peak = 0.0f;
        for (int i = 0; i < 60; ++i) {
            world.StepFrames(1);
            peak = std::max(peak, icon.Node().LocalScale().x);
        }
        return peak;
    }
};

TEST_F(IconAnimatorTest, EachIconPulsesAboutItsOwnScaleAndOnePurchaseStopsOnlyItsOwn) {
    hrDoor.Enter.Invoke();
    upDoor.Enter.Invoke();
    // The target scale of 0.5 is added to the rest scale, not multiplied by it: 1 + 0.5 gives 1.5
    // here, and 2 + 0.5 gives 2.5 below.
    EXPECT_NEAR(Peak(hireIcon), 1.5f, 0.05f);
    EXPECT_NEAR(Peak(speedIcon), 2.5f, 0.05f);

    upgradesShop.SpeedUpgraded.Invoke(1, 6.0f, 50);
    // 0.6 seconds outlasts the 0.5 second duration, so a return to rest has ended before the exact
    // comparison.
    world.StepSeconds(0.6);
    EXPECT_EQ(speedIcon.Node().LocalScale(), glm::vec3(2, 2, 1)) << "back at its own scale, not the other's";
    EXPECT_NEAR(Peak(hireIcon), 1.5f, 0.05f) << "the hire icon pulses on";
    EXPECT_NEAR(Peak(speedIcon), 2.0f, 1e-4f);

    assistantsSaves.ChangeCount(1);  // the first assistant hired in its zone
    world.StepSeconds(0.6);
    EXPECT_EQ(hireIcon.Node().LocalScale(), glm::vec3(1, 1, 1));
    hrDoor.Enter.Invoke();
    EXPECT_NEAR(Peak(hireIcon), 1.0f, 1e-4f) << "no pulse once an assistant is hired";
}

TEST_F(IconAnimatorTest, ASecondVisitRestartsThePulseInsteadOfStackingOne) {
    upDoor.Enter.Invoke();
    // 0.3 seconds is less than the duration, so the second visit comes in the middle of a pulse. A
    // pulse that took the scale of that moment as its new rest would peak above 2.5.
    world.StepSeconds(0.3);
    upDoor.Enter.Invoke();
    EXPECT_NEAR(Peak(speedIcon), 2.5f, 0.05f);
    upgradesShop.SpeedUpgraded.Invoke(1, 6.0f, 50);
    world.StepSeconds(0.6);
    EXPECT_EQ(speedIcon.Node().LocalScale(), glm::vec3(2, 2, 1)) << "no pulse left running";
}

}  // namespace
