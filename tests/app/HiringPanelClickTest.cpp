// The hiring room's panel of the prison map, drawn by the window's frame and tapped where it is
// drawn: the player walks into the room, the panel opens guided, a tap on the speed button buys the
// first step for every hired assistant and a tap on the exit closes the panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <SDL.h>

#include "Engine/Input/Joystick.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextField.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Player/PlayerFixture.h"
#include "Game/ShippedMapTest.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "Window/FrameRenderer.h"
#include "Window/InputRouter.h"
#include "Window/SdlLibrary.h"

namespace {

constexpr int Width = 450;
constexpr int Height = 800;

struct HiringPanelClickTest : TestSupport::ShippedMapTest {
    std::unique_ptr<Gaolkeeper::SdlLibrary> sdl;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Gaolkeeper::FrameRenderer> frame;

    void SetUp() override {
        sdl = std::make_unique<Gaolkeeper::SdlLibrary>(false);
        ASSERT_TRUE(sdl->Ok()) << sdl->Error();
        surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        std::string error;
        frame = Gaolkeeper::FrameRenderer::Create(renderer, error);
        ASSERT_TRUE(frame) << error;
        ShippedMapTest::SetUp();
    }
    void TearDown() override {
        frame.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    /// Draws a frame and taps the middle of `button` where it was drawn; false when it is not on screen.
    bool Tap(const std::string& button) {
        frame->Draw(world.GetWorld());
        const auto point = frame->Buttons().TapPoint(Get<Engine::Button>(button));
        if (!point) return false;
        Gaolkeeper::InputRouter input(world.GetWorld(), *frame, nullptr);
        input.PointerDown(1, *point);
        input.PointerUp(1, *point);
        world.StepFrames(1);
        return true;
    }
};

TEST_F(HiringPanelClickTest, TheSpeedButtonAndTheExitWorkWhereThePanelIsDrawn) {
    for (const char* zone : {"Level1/Zones/Level2Gate", "Level2/Zones/Level3Gate", "Level3/Zones/Level4Gate",
                             "Level4/Zones/HiringRoom", "Level4/Zones/StackingAssistant1"})
        Unlock(std::string("/Prison/") + zone);
    const std::string panel = "/Hud/HiringPanel";
    ASSERT_FALSE(Object(panel).ActiveSelf());
    ASSERT_TRUE(TestSupport::WalkTo(world, Get<Engine::Joystick>("/Joystick"), Object("/Player").Node(),
                                    Object("/Prison/Level4/Stations/HiringRoom").Node().Position(), 40.0,
                                    0.5f));
    world.StepFrames(2);
    ASSERT_TRUE(Object(panel).ActiveSelf()) << "the player stands in the hiring room";
    auto& shop = Get<AssistantsShop>("/Hud/Rooms");
    EXPECT_TRUE(shop.IsGuided());
    EXPECT_EQ(Get<Engine::TextField>(panel + "/SpeedButton/Price").Text(), "免费");

    ASSERT_TRUE(Tap(panel + "/Exit"));
    EXPECT_TRUE(Object(panel).ActiveSelf()) << "the exit waits for the first speed step on a guided visit";
    ASSERT_TRUE(Tap(panel + "/SpeedButton"));
    auto& saves = Get<Brenvik::IdleGame::AssistantsSavePresenter>("/Saves");
    EXPECT_EQ(saves.SpeedLevel(), 1);
    EXPECT_FALSE(shop.IsGuided());
    EXPECT_EQ(Get<Engine::TextField>(panel + "/SpeedButton/Price").Text(), "$400");
    ASSERT_TRUE(Tap(panel + "/Exit"));
    EXPECT_FALSE(Object(panel).ActiveSelf());
}

}  // namespace
