// Drawing a small scene built in code with the software renderer, as --screenshot does: shapes in
// their colours at the places the view puts them, the interface on top, and taps reaching buttons
// and the joystick.
#include <gtest/gtest.h>
#include <cmath>

#include <memory>

#include "ColourMatch.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Visual/MeshRenderer.h"
#include "Engine/Visual/TextLabel.h"
#include "Window/CameraView.h"
#include "Window/FrameRenderer.h"
#include "Window/InputRouter.h"
#include "Window/SdlLibrary.h"
#include "Window/UiLayout.h"

namespace {

using GaolkeeperTest::Describe;
using GaolkeeperTest::Rgba;
using GaolkeeperTest::ShowsColour;

constexpr int Width = 360;
constexpr int Height = 640;
constexpr glm::vec4 Grey{0.6f, 0.6f, 0.6f, 1.0f};
constexpr glm::vec4 Blue{0.2f, 0.4f, 0.95f, 1.0f};
constexpr glm::vec4 Green{0.25f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 Red{0.9f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 Yellow{0.95f, 0.85f, 0.1f, 1.0f};
constexpr glm::vec4 Black{0.0f, 0.0f, 0.0f, 1.0f};

// Gives all of a shape's materials one colour, so whichever face a sampled pixel falls on,
// ShowsColour can compare it with that colour.
Engine::MeshRenderer& Shape(Engine::TestWorld& w, const char* name, Engine::MeshRenderer::Shape shape,
                            glm::vec3 position, glm::vec3 size, glm::vec4 colour) {
    auto& mesh = w.Make<Engine::MeshRenderer>(name);
    mesh.SetShape(shape);
    mesh.SetSize(size);
    Engine::Material material;
    material.colour = colour;
    mesh.SetAllMaterials(material);
    mesh.Node().SetPosition(position);
    return mesh;
}

/// An interface element under `parent` with a rectangle and an image.
Engine::SceneObject& Element(Engine::TestWorld& w, const char* name, Engine::SceneNode& parent,
                             glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    auto& object = w.CreateObject(name, &parent);
    auto* rect = object.AddComponent<Engine::UiRect>();
    rect->SetAnchor(anchor);
    rect->SetPosition(position);
    rect->SetSize(size);
    object.AddComponent<Engine::Image>()->SetColour(colour);
    return object;
}

// Draws into a surface in memory with the software renderer, so the tests need no window and can
// read pixels straight back. SetUp builds the scene once for each test, and a test calls Draw()
// after each change it wants to see, because Pixel() reads whatever was drawn last.
class FrameRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdl = std::make_unique<Gaolkeeper::SdlLibrary>(false);
        ASSERT_TRUE(sdl->Ok()) << sdl->Error();
        surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        std::string error;
        frame = Gaolkeeper::FrameRenderer::Create(renderer, error);
        ASSERT_TRUE(frame) << error;
        BuildScene();
    }
    // Taken down in reverse order of creation: the frame uses the renderer, and the renderer draws
    // into the surface. The null checks matter because TearDown also runs when an ASSERT ended
    // SetUp early.
    void TearDown() override {
        frame.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    void BuildScene() {
        auto& camera = w.Make<Engine::Camera>("Camera");
        this->camera = &camera;
        camera.SetProjection(Engine::Camera::Projection::Orthographic);
        // Half the view height in world units: 640 pixels cover 12 units, about 53 pixels each, so
        // the 360 pixel width shows x from roughly -3.4 to 3.4. Points sampled by the tests have
        // to lie within that.
        camera.SetOrthographicSize(6.0f);
        camera.Node().SetPosition({0, 10, -8});
        camera.Node().SetEulerAngles({50, 0, 0});
        // Centred at -0.1 with a height of 0.2, so the floor's top is at y = 0.
        Shape(w, "Floor", Engine::MeshRenderer::Shape::Box, {0, -0.1f, 0}, {30, 0.2f, 30}, Grey);
        player = &Shape(w, "Player", Engine::MeshRenderer::Shape::Capsule, {0, 1, 0}, {1, 2, 1}, Blue);
        // Raised by 0.02 so that it does not share a plane with the floor's top.
        zone = &Shape(w, "Zone", Engine::MeshRenderer::Shape::Quad, {3, 0.02f, 2}, {2, 2, 1}, Green);
        zone->Node().SetEulerAngles({90, 0, 0});  // lying on the floor
        // A world-space canvas standing over the zone, 200 x 100 canvas units of 0.01 world units.
        auto& sign = w.CreateObject("Sign");
        sign.Node().SetPosition({2, 2.5f, 0});
        auto* signCanvas = sign.AddComponent<Engine::Canvas>();
        signCanvas->SetRenderSpace(Engine::Canvas::Space::World);
        sign.AddComponent<Engine::UiRect>()->SetSize({200, 100});
        Element(w, "SignBoard", sign.Node(), {0.5f, 0.5f}, {0, 0}, {200, 100}, Red);
        auto& tag = w.Make<Engine::TextLabel>("PriceTag");
        tag.SetText("免费");
        tag.SetHeight(0.8f);
        tag.Node().SetPosition({-2, 2, 0});

        auto& canvasObject = w.CreateObject("Hud");
        canvasObject.AddComponent<Engine::Canvas>();  // screen space, 1080 x 1920
        auto& hud = canvasObject.Node();
        // Top left corner: (0, 1) is the top of the screen, y grows upwards.
        Element(w, "Badge", hud, {0, 1}, {150, -100}, {200, 100}, Red);
        // The anchor is the middle of the top edge, so the centre is at (540, 1620) and the box
        // covers x 340 to 740 and y 1540 to 1700 in canvas units.
        auto& label = Element(w, "LevelBox", hud, {0.5f, 1}, {0, -300}, {400, 160}, Black);
        auto& text = w.CreateObject("Text", &label.Node());
        text.AddComponent<Engine::TextField>()->SetText("满级");
        text.GetComponent<Engine::TextField>()->SetFontSize(96);
        auto& ring = Element(w, "Ring", hud, {0, 0}, {300, 300}, {300, 300}, Yellow);
        // Only a quarter of the ring is drawn, which lets a test check where the filling starts
        // and which way it turns.
        ring.GetComponent<Engine::Image>()->SetFillAmount(0.25f);
        // Anchored to the bottom right corner, so its centre is at (1080 - 150, 150) = (930, 150),
        // the point the tests tap.
        auto& shop = Element(w, "Shop", hud, {1, 0}, {-150, 150}, {200, 200}, Yellow);
        button = shop.AddComponent<Engine::Button>();
        joystick = &w.Make<Engine::Joystick>("Joystick");
        // Started only when the whole scene is built, then stepped once so that components have
        // had a frame before anything is drawn.
        w.Start();
        w.StepFrames(1);
    }

    void Draw() {
        frame->Draw(w.GetWorld());
        // SDL may queue drawing commands; without the flush the surface could still hold the
        // previous picture when Pixel() reads it.
        SDL_RenderFlush(renderer);
    }
    Rgba Pixel(glm::vec2 p) const {
        auto x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < Width && y < Height) << x << ", " << y;
        Uint8 r, g, b, a;
        // pitch is the length of a row in bytes and may include padding, so it is divided by the 4
        // bytes of a pixel instead of using Width.
        Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // Asks the camera view for the projection at each call, so a point follows the camera as it is
    // now. The depth is dropped.
    glm::vec2 OnScreen(glm::vec3 world) {
        return glm::vec2(Gaolkeeper::CameraView::Of(w.GetScene(), Width, Height).Project(world));
    }
    /// Canvas units of the 1080 x 1920 reference screen to pixels of this one.
    static glm::vec2 HudPixel(glm::vec2 units) { return {units.x / 3.0f, Height - units.y / 3.0f}; }

    // Declared first and so destroyed last, after the world and everything else that may still use
    // SDL.
    std::unique_ptr<Gaolkeeper::SdlLibrary> sdl;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Gaolkeeper::FrameRenderer> frame;
    Engine::TestWorld w;
    Engine::Camera* camera = nullptr;
    Engine::MeshRenderer* player = nullptr;
    Engine::MeshRenderer* zone = nullptr;
    Engine::Button* button = nullptr;
    Engine::Joystick* joystick = nullptr;
};

TEST_F(FrameRendererTest, ShapesShowTheirColoursWhereTheViewPutsThem) {
    Draw();
    // Projects the world point and reads its pixel at the moment of the call, so the same helper
    // serves every Draw() below.
    auto at = [&](glm::vec3 world) { return Pixel(OnScreen(world)); };
    EXPECT_TRUE(ShowsColour(at({0, 1, 0}), Blue)) << Describe(at({0, 1, 0}));
    EXPECT_TRUE(ShowsColour(at({3, 0.02f, 2}), Green)) << Describe(at({3, 0.02f, 2}));
    EXPECT_TRUE(ShowsColour(at({-3, 0, -4}), Grey)) << Describe(at({-3, 0, -4}));
    // Beside the player there is floor, not player: the shape is where it stands, no bigger.
    EXPECT_TRUE(ShowsColour(at({1.5f, 0, 0}), Grey)) << Describe(at({1.5f, 0, 0}));

    // Moving the player moves its colour with it.
    player->Node().SetPosition({-2, 1, 3});
    Draw();
    EXPECT_TRUE(ShowsColour(at({-2, 1, 3}), Blue)) << Describe(at({-2, 1, 3}));
    // The player's old place shows floor again, so the earlier picture was cleared and not painted
    // over.
    EXPECT_TRUE(ShowsColour(at({0, 0, 0}), Grey)) << Describe(at({0, 0, 0}));

    // A hidden shape is not drawn.
    player->Object().SetActive(false);
    Draw();
    EXPECT_TRUE(ShowsColour(at({-2, 0.5f, 3}), Grey)) << Describe(at({-2, 0.5f, 3}));
}

TEST_F(FrameRendererTest, TheCameraDrawsOnlyTheLayersOfItsCullingMask) {
    auto at = [&](glm::vec3 world) { return Pixel(OnScreen(world)); };
    const glm::vec2 badge = HudPixel({150, 1820});
    player->Object().SetLayer(7);
    // Every bit but 7 is set, so only the player disappears and the floor behind it shows. The
    // other shapes keep layer 0.
    camera->SetCullingMask(~(1 << 7));
    Draw();
    EXPECT_TRUE(ShowsColour(at({0, 1, 0}), Grey)) << "layer 7 left out: " << Describe(at({0, 1, 0}));
    EXPECT_TRUE(ShowsColour(at({3, 0.02f, 2}), Green)) << Describe(at({3, 0.02f, 2}));

    camera->SetCullingMask(1 << 7);  // 128: layer 7 alone
    Draw();
    EXPECT_TRUE(ShowsColour(at({0, 1, 0}), Blue)) << Describe(at({0, 1, 0}));
    EXPECT_FALSE(ShowsColour(at({3, 0.02f, 2}), Green))
        << "layer 0 left out: " << Describe(at({3, 0.02f, 2}));
    EXPECT_FALSE(ShowsColour(at({-3, 0, -4}), Grey)) << Describe(at({-3, 0, -4}));
    EXPECT_TRUE(ShowsColour(Pixel(badge), Red)) << "the screen's interface is drawn on every mask";
}

TEST_F(FrameRendererTest, InterfaceIsLaidOverTheSceneFromItsAnchors) {
    Draw();
    // The badge hangs from the top left corner: (0, 1920) + (150, -100) = (150, 1820) in canvas
    // units, which is about pixel (50, 33).
    EXPECT_TRUE(ShowsColour(Pixel(HudPixel({150, 1820})), Red)) << Describe(Pixel(HudPixel({150, 1820})));
    EXPECT_TRUE(ShowsColour(Pixel(HudPixel({930, 150})), Yellow)) << Describe(Pixel(HudPixel({930, 150})));
    // A quarter filled ring fills from twelve o'clock clockwise: top right, not bottom left.
    EXPECT_TRUE(ShowsColour(Pixel(HudPixel({360, 360})), Yellow)) << Describe(Pixel(HudPixel({360, 360})));
    EXPECT_FALSE(ShowsColour(Pixel(HudPixel({240, 240})), Yellow)) << Describe(Pixel(HudPixel({240, 240})));

    // The text (white) is drawn over its black box, centred in it.
    int bright = 0;
    // Walks the box from its top left corner, 133 by 53 pixels. The box itself is black, so pixels
    // with red above 200 can only come from the white text.
    for (int y = 0; y < 160 / 3; ++y)
        for (int x = 0; x < 400 / 3; ++x)
            bright += Pixel(HudPixel({340, 1700}) + glm::vec2(x, y)).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 40);
    // Five units in from the corner on both sides, so the pixel is surely inside the box.
    EXPECT_TRUE(ShowsColour(Pixel(HudPixel({345, 1695})), Black))
        << "the box's corner stays clear of the text";
}

TEST_F(FrameRendererTest, TapsReachTheButtonUnderThemAndDragsTheJoystickElsewhere) {
    // The button areas come from the drawn frame, so a tap before the first Draw() would have none
    // to hit.
    Draw();
    int clicks = 0;
    auto sub = button->Clicked.Subscribe([&] { ++clicks; });
    Gaolkeeper::InputRouter input(w.GetWorld(), *frame, nullptr);

    glm::vec2 onShop = HudPixel({930, 150});
    // Down and up at the same point make one click, and the press must not start the joystick as
    // well.
    input.PointerDown(1, onShop);
    input.PointerUp(1, onShop);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(joystick->Dragged()) << "a tap on a button does not move the player";

    // Pressed on the button but let go elsewhere: no click.
    input.PointerDown(1, onShop);
    input.PointerUp(1, {20, 300});
    EXPECT_EQ(clicks, 1);

    // Taken before the finger goes down, as the reference for both later checks: brighter while
    // the joystick shows, and exactly equal once it hides.
    int before = Pixel({180, 400}).r;
    input.PointerDown(2, {180, 400});
    EXPECT_TRUE(joystick->Dragged());
    // Moving one full radius to the right gives the largest push, 1.
    input.PointerMove(2, {180 + joystick->Radius(), 400});
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1.0f);
    Draw();
    EXPECT_GT(Pixel({180, 400}).r, before + 15) << "the joystick shows where the finger went down";
    input.PointerUp(2, {180 + joystick->Radius(), 400});
    EXPECT_FALSE(joystick->Dragged());
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.0f);
    Draw();
    EXPECT_EQ(Pixel({180, 400}).r, before) << "and hides on release";
}

TEST_F(FrameRendererTest, AHeadlessLayoutFindsEveryButtonWhereTheFrameDrewIt) {
    // A button on the world-space sign too, so both kinds of canvas are laid out.
    w.GetScene().Find("/Sign/SignBoard")->AddComponent<Engine::Button>();
    // Drawn after the second button is added, since the frame only knows the buttons it has laid
    // out.
    Draw();
    Gaolkeeper::ButtonAreas laidOut;
    // Works from the scene and a screen size alone, with no renderer. The size has to match the
    // drawn frame, or the points would differ.
    Gaolkeeper::UiLayout::Buttons(w.GetScene(), Width, Height, laidOut);
    for (auto* each : w.GetScene().FindComponents<Engine::Button>()) {
        const auto drawn = frame->Buttons().TapPoint(*each);
        ASSERT_TRUE(drawn) << each->Object().Path();
        const auto found = laidOut.TapPoint(*each);
        ASSERT_TRUE(found) << each->Object().Path();
        EXPECT_EQ(*drawn, *found) << each->Object().Path();
        // The point from the headless layout, looked up in the drawn frame, must lead back to the
        // same button and not to one lying over it.
        EXPECT_EQ(frame->ButtonAt(*found), each);
    }
}

TEST_F(FrameRendererTest, KeysPushTheJoystickWhileNoFingerHoldsIt) {
    Gaolkeeper::InputRouter input(w.GetWorld(), *frame, nullptr);
    // Builds the key event by hand, so no window or keyboard focus is needed. The cleared struct
    // leaves the unused fields at zero.
    auto key = [&](Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.keysym.scancode = code;
        input.Handle(e);
    };
    key(SDL_KEYDOWN, SDL_SCANCODE_D);
    EXPECT_TRUE(joystick->Dragged());
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1.0f);
    key(SDL_KEYDOWN, SDL_SCANCODE_W);
    // Two keys give the direction (1, 1) scaled to length 1, so each axis is the square root of
    // 0.5, about 0.707, and a diagonal is no faster than a straight push.
    EXPECT_NEAR(joystick->Vertical(), std::sqrt(0.5f), 1e-4f) << "up and right at once: diagonal";
    key(SDL_KEYUP, SDL_SCANCODE_D);
    key(SDL_KEYUP, SDL_SCANCODE_W);
    EXPECT_FALSE(joystick->Dragged());
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.0f);

    input.PointerDown(2, {180, 400});
    // The finger pushes fully left while D asks for right, so the sign shows which of the two
    // wins.
    input.PointerMove(2, {180 - joystick->Radius(), 400});
    key(SDL_KEYDOWN, SDL_SCANCODE_D);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), -1.0f) << "a finger on the joystick wins over the keys";
    key(SDL_KEYUP, SDL_SCANCODE_D);
    // Releasing the key must not let go of a joystick that the finger still holds.
    EXPECT_TRUE(joystick->Dragged());
    input.PointerUp(2, {180 - joystick->Radius(), 400});
}

TEST_F(FrameRendererTest, WorldCanvasesStandInTheSceneAndGroupsFadeTheirElements) {
    Draw();
    auto at = [&](glm::vec3 world) { return Pixel(OnScreen(world)); };
    EXPECT_TRUE(ShowsColour(at({2, 2.5f, 0}), Red)) << Describe(at({2, 2.5f, 0}));
    // The sign is 200 canvas units of 0.01 wide, so it spans x from 1 to 3: 2.8 is still on the
    // board and 3.2 is past its edge.
    EXPECT_TRUE(ShowsColour(at({2.8f, 2.5f, 0}), Red)) << "the board is 2 units wide";
    EXPECT_FALSE(ShowsColour(at({3.2f, 2.5f, 0}), Red)) << Describe(at({3.2f, 2.5f, 0}));

    auto* badge = w.GetScene().Find("/Hud/Badge");
    // The group sits on the badge itself, so the opacity is seen to apply to its own object's
    // image.
    auto* group = badge->AddComponent<Engine::UiGroup>();
    group->SetOpacity(0.5f);
    Draw();
    Rgba half = Pixel(HudPixel({150, 1820}));
    EXPECT_FALSE(ShowsColour(half, Red)) << Describe(half);
    // At half opacity red adds about 115 to the red channel and 13 to the green, while the grey
    // floor adds equally to both. That puts them about 102 apart, well over the 40 asked for.
    EXPECT_GT(half.r, half.g + 40) << "half red over the grey floor: " << Describe(half);
    group->SetOpacity(0.0f);
    Draw();
    EXPECT_TRUE(ShowsColour(Pixel(HudPixel({150, 1820})), Grey)) << Describe(Pixel(HudPixel({150, 1820})));
}

TEST_F(FrameRendererTest, WorldLabelsAreDrawnAtTheirPlace) {
    // Counts near-white pixels in a window of 61 by 31 around the label's centre. Grey at full
    // light has green 0.6 * 255 = 153, so the floor can't pass the limit of 230.
    auto countBright = [&] {
        glm::vec2 c = OnScreen({-2, 2, 0});
        int bright = 0;
        for (int y = -15; y <= 15; ++y)
            for (int x = -30; x <= 30; ++x) bright += Pixel(c + glm::vec2(x, y)).g > 230 ? 1 : 0;
        return bright;
    };
    Draw();
    int shown = countBright();
    EXPECT_GT(shown, 20);
    w.GetScene().FindByName("PriceTag")->GetComponent<Engine::TextLabel>()->SetText("");
    Draw();
    // The same window is counted again with the text emptied, which ties the bright pixels to the
    // label and not to something else drawn there.
    EXPECT_LT(countBright(), shown / 4);
}

}  // namespace
