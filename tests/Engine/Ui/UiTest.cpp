/*
 * Drives two controls inside a TestWorld: which blocks make a button refuse a press, and how a
 * slider clamps and reports its value. Each test subscribes a lambda to the control's event and
 * holds the returned subscription in `sub` to the end, then compares what the lambda gathered with
 * the control's own answers.
 */
#include <gtest/gtest.h>

#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/UiGroup.h"

using namespace Engine;

namespace {

TEST(ButtonTest, APressCountsOnlyWhileTheButtonCanBePressed) {
    TestWorld world;
    auto& panel = world.CreateObject("Panel");
    auto& group = *panel.AddComponent<UiGroup>();
    auto& button = world.Make<Button>("Buy", &panel.Node());
    world.Start();
    int clicks = 0;
    auto sub = button.Clicked.Subscribe([&] { ++clicks; });

    struct Case {
        const char* what;
        std::function<void()> set, undo;
    };
    const Case blocks[] = {
        {"button not interactable", [&] { button.SetInteractable(false); },
         [&] { button.SetInteractable(true); }},
        {"group not interactable", [&] { group.SetInteractable(false); },
         [&] { group.SetInteractable(true); }},
        {"button disabled", [&] { button.SetEnabled(false); }, [&] { button.SetEnabled(true); }},
        {"panel inactive", [&] { panel.SetActive(false); }, [&] { panel.SetActive(true); }},
    };
    // Each block is undone before the next is set, so a refused click has one cause, and the
    // accepted click after the loop depends on each undo having worked.
    for (const auto& b : blocks) {
        b.set();
        EXPECT_FALSE(button.Click()) << b.what;
        EXPECT_EQ(clicks, 0) << b.what;
        b.undo();
    }
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);
}

TEST(SliderTest, TheValueStaysInRange) {
    TestWorld world;
    auto& slider = world.Make<Slider>("Box");
    world.Start();
    std::vector<float> changes;
    auto sub = slider.ValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    slider.SetMax(10);
    slider.SetValue(12);
    EXPECT_EQ(slider.Value(), 10.0f);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0.0f);
    slider.SetValue(8);
    slider.SetMax(5);  // moving a bound clamps the value
    EXPECT_EQ(slider.Value(), 5.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    slider.SetValue(5);  // no change, no event
    // The first SetMax(10) adds no entry; 12 arrives as 10, -3 as 0 and 8 unchanged, and lowering
    // the bound to 5 reports 5 by itself.
    EXPECT_EQ(changes, (std::vector<float>{10, 0, 8, 5}));
}

}  // namespace
