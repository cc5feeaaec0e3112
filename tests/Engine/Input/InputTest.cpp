/*
 * Feeds key and axis events to the input service and checks what the game reads from it. Events
 * sent between frames are gathered and shown to components in the next frame's Update, which
 * KeyReader counts. Axes are read straight after the events, with no frame stepped.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/Input.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Reads the keyboard in Update, as the developer keys do.
class KeyReader : public Component {
public:
    void Update() override {
        auto& input = GetWorld().Service<Input>();
        if (input.WasKeyPressed(Key::O)) ++pressed;
        if (input.WasKeyReleased(Key::O)) ++released;
        if (input.IsKeyHeld(Key::O)) ++heldFrames;
    }
    int pressed = 0, released = 0, heldFrames = 0;
};

TEST(InputTest, APressIsSeenForExactlyTheNextFrame) {
    TestWorld world;
    auto& reader = world.Make<KeyReader>("Reader");
    world.Start();
    auto& input = world.GetWorld().Service<Input>();
    world.StepFrames(2);

    input.PressKey(Key::O);
    input.PressKey(Key::O);  // auto-repeat is no second press
    world.StepFrames(3);
    EXPECT_EQ(reader.pressed, 1);
    EXPECT_EQ(reader.heldFrames, 3);
    input.ReleaseKey(Key::O);
    world.StepFrames(2);
    EXPECT_EQ(reader.released, 1);

    // A tap between two frames is not lost.
    input.PressKey(Key::O);
    // Press and release both show in the one frame that follows, but the key no longer counts as
    // held, so heldFrames stays at 3.
    input.ReleaseKey(Key::O);
    world.StepFrames(1);
    EXPECT_EQ(reader.pressed, 2);
    EXPECT_EQ(reader.released, 2);
    EXPECT_EQ(reader.heldFrames, 3);
}

TEST(InputTest, AxesComeFromTheKeysAndFedValuesWithinMinusOneToOne) {
    TestWorld world;
    auto& input = world.GetWorld().Service<Input>();
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
    input.PressKey(Key::D);
    input.PressKey(Key::Down);
    EXPECT_EQ(input.Axes(), glm::vec2(1, -1));
    input.PressKey(Key::Left);  // left and right cancel
    EXPECT_EQ(input.Axis("Horizontal"), 0.0f);
    // The Down key already gives -1, so the fed value cannot take the axis any further.
    input.SetAxis("Vertical", -0.5f);
    EXPECT_EQ(input.Axis("Vertical"), -1.0f);
    input.SetAxis("Horizontal", 0.25f);
    EXPECT_EQ(input.Axis("Horizontal"), 0.25f);
    // Clears the fed axis values along with the keys.
    input.ReleaseAll();
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
    // Only known axis names are taken; others throw.
    EXPECT_THROW(input.Axis("Jump"), ArgumentOutOfRangeError);
}

}  // namespace
