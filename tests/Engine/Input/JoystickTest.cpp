/*
 * Drives an on-screen joystick with touches and checks the axes it reports. A touch begins with
 * PointerDown, moves with Drag and ends with PointerUp, Release or switching the joystick off. The
 * axes come from the offset between the stick's origin and the touch, divided by the radius, with
 * y turned round. The fixture sets the joystick's private fields through reflection before the
 * world starts.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Input/Joystick.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

constexpr float Radius = 100.0f;

// A floating joystick of radius 100 px with a dead zone of a fifth of it.
struct JoystickFixture {
    // Must stay declared above stick, whose initialiser makes the joystick in this world.
    TestWorld world;
    Joystick& stick = world.Make<Joystick>("Joystick");
    explicit JoystickFixture(bool snap = false) {
        SetField("_radius", Radius);
        SetField("_deadZone", 0.2f);
        if (snap) {
            SetBool("_snapHorizontal", true);
            SetBool("_snapVertical", true);
        }
        world.Start();
    }
    // Reflect hands out pointers to the joystick's own fields, so writing through them changes it
    // directly. A name that matches no field changes nothing and gives no error, so a renamed
    // field would leave its default in place.
    void SetField(const char* name, float value) {
        FieldCollector fields;
        stick.Reflect(fields);
        for (auto& [n, f] : fields.fields)
            if (n == name) *std::get<float*>(f.value) = value;
    }
    void SetBool(const char* name, bool value) {
        FieldCollector fields;
        stick.Reflect(fields);
        for (auto& [n, f] : fields.fields)
            if (n == name) *std::get<bool*>(f.value) = value;
    }
};

// Screen y grows downward; a drag up reads as a positive Vertical.
TEST(JoystickTest, AxesAreZeroInTheDeadZoneRawInsideTheRadiusAndNormalisedBeyondIt) {
    struct Case {
        glm::vec2 drag;  // screen pixels from the touch
        glm::vec2 axes;
        float magnitude;
    };
    // A drag of (10, -10) is 14.14 px long, or 0.1414 of the radius, and reads as zero, though
    // Magnitude still reports it. A drag of (300, -400) is 500 px, or 5 radii, and is divided by
    // its own length to give (0.6, 0.8).
    const Case cases[] = {
        {{10, -10}, {0, 0}, 0.1414f},       // inside the dead zone
        {{0, -20}, {0, 0}, 0.2f},           // on its edge
        {{30, -40}, {0.3f, 0.4f}, 0.5f},    // inside the radius
        {{-60, 80}, {-0.6f, -0.8f}, 1.0f},  // on the radius
        {{300, -400}, {0.6f, 0.8f}, 5.0f},  // far beyond: normalised, magnitude not clamped
    };
    for (const auto& c : cases) {
        JoystickFixture f;
        const glm::vec2 touch{500, 900};
        ASSERT_TRUE(f.stick.PointerDown(touch));
        f.stick.Drag(touch + c.drag);
        EXPECT_NEAR(f.stick.Horizontal(), c.axes.x, 1e-4f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(f.stick.Vertical(), c.axes.y, 1e-4f) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(f.stick.Direction(), glm::vec2(f.stick.Horizontal(), f.stick.Vertical()));
        EXPECT_NEAR(f.stick.Magnitude(), c.magnitude, 1e-3f);
        EXPECT_TRUE(f.stick.Dragged());
    }
}

TEST(JoystickTest, SnappedAxesReadMinusOneZeroOrOne) {
    struct Case {
        glm::vec2 drag;
        glm::vec2 axes;
    };
    // An axis with only a small share of the drag reads 0: (-10, 60) gives just -1 down, while the
    // even diagonal (30, -30) sets both axes.
    const Case cases[] = {{{50, 0}, {1, 0}}, {{30, -30}, {1, 1}}, {{-10, 60}, {0, -1}}, {{60, -10}, {1, 0}}};
    for (const auto& c : cases) {
        JoystickFixture f(true);
        f.stick.PointerDown({0, 0});
        f.stick.Drag(c.drag);
        EXPECT_EQ(f.stick.Direction(), c.axes) << c.drag.x << "," << c.drag.y;
    }
}

TEST(JoystickTest, LiftingOrReleasingZeroesTheAxesButKeepsTheMagnitude) {
    for (bool release : {false, true}) {
        JoystickFixture f;
        f.stick.PointerDown({100, 100});
        // From y 100 to 250 is 150 px, and the axis stops at -1 while the magnitude goes on to
        // 1.5.
        f.stick.Drag({100, 250});  // 1.5 radii down
        EXPECT_FLOAT_EQ(f.stick.Vertical(), -1.0f);
        if (release)
            f.stick.Release();
        else
            f.stick.PointerUp();
        EXPECT_EQ(f.stick.Direction(), glm::vec2(0, 0));
        EXPECT_FALSE(f.stick.Dragged());
        EXPECT_FLOAT_EQ(f.stick.Magnitude(), 1.5f);
        f.stick.Drag({100, 0});  // the old touch no longer moves it
        EXPECT_EQ(f.stick.Direction(), glm::vec2(0, 0));
    }
}

TEST(JoystickTest, DisablingItMidDragReleasesItAndItTakesNoTouchesUntilEnabled) {
    // Switching off the object and switching off only the component must act alike.
    for (bool deactivateObject : {false, true}) {
        JoystickFixture f;
        f.stick.PointerDown({0, 0});
        f.stick.Drag({50, 0});
        ASSERT_FLOAT_EQ(f.stick.Horizontal(), 0.5f);
        if (deactivateObject)
            f.stick.Object().SetActive(false);
        else
            f.stick.SetEnabled(false);
        EXPECT_EQ(f.stick.Direction(), glm::vec2(0, 0));
        EXPECT_FALSE(f.stick.Dragged());
        f.stick.Drag({0, -50});
        // Refused touches return false, so the caller can tell that the joystick did not take
        // them.
        EXPECT_FALSE(f.stick.PointerDown({0, 0}));
        EXPECT_EQ(f.stick.Direction(), glm::vec2(0, 0));
        if (deactivateObject)
            f.stick.Object().SetActive(true);
        else
            f.stick.SetEnabled(true);
        f.stick.Drag({0, -50});  // the touch from before the switch stays let go
        EXPECT_FALSE(f.stick.Dragged());
        EXPECT_TRUE(f.stick.PointerDown({0, 0}));
    }
}

TEST(JoystickTest, TheFloatingKindShowsWhereTouchedAndTheFixedKindOnlyTakesTouchesOnIt) {
    JoystickFixture floating;
    EXPECT_FALSE(floating.stick.Visible());
    floating.stick.PointerDown({640, 360});
    EXPECT_TRUE(floating.stick.Visible());
    EXPECT_EQ(floating.stick.Origin(), glm::vec2(640, 360));
    floating.stick.Drag({690, 360});
    EXPECT_EQ(floating.stick.HandlePosition(), glm::vec2(690, 360));
    // Refused while the first touch is still down, so it cannot move the origin.
    EXPECT_FALSE(floating.stick.PointerDown({0, 0}));  // a second finger
    floating.stick.PointerUp();
    EXPECT_FALSE(floating.stick.Visible());

    TestWorld world;
    auto& fixed = world.Make<Joystick>("Fixed");
    FieldCollector fields;
    fixed.Reflect(fields);
    for (auto& [n, v] : fields.fields) {
        // An enum field is set through a function that takes an int, not through a pointer as the
        // other fields are.
        if (n == "_kind") std::get<EnumField>(v.value).set(static_cast<int>(Joystick::Kind::Fixed));
        if (n == "_center") *std::get<glm::vec2*>(v.value) = {200, 800};
    }
    world.Start();
    EXPECT_TRUE(fixed.Visible());
    // One pixel beyond the radius to the right of the centre.
    EXPECT_FALSE(fixed.PointerDown({200 + fixed.Radius() + 1, 800}));
    // The offset is measured from the centre and not from the touch, so 10 px to the right gives
    // 10 / Radius() without a drag. This needs the default dead zone to be smaller than that.
    EXPECT_TRUE(fixed.PointerDown({210, 800}));  // off centre: already pushed right
    EXPECT_NEAR(fixed.Horizontal(), 10 / fixed.Radius(), 1e-5f);
}

}  // namespace
