// The price tag of a buy zone as the window draws it: its fill and its "$" text on the floor.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "AppProcess.h"
#include "ColourMatch.h"
#include "GameSession.h"
#include "PngImage.h"
#include "Window/CameraView.h"

namespace {

using namespace GaolkeeperTest;

const std::string Scene = GK_TEST_SCENES_DIR "/BuyZones.scene.json";
constexpr int Width = 450, Height = 450;

/// Where the tag of `zone` falls in the picture, with the scene run as the program runs it.
glm::vec2 TagPixel(const std::string& zone) {
    Gaolkeeper::Options options;
    options.scene = Scene;
    options.fresh = true;
    std::string error;
    auto session = Gaolkeeper::GameSession::Open(options, error);
    EXPECT_TRUE(session) << error;
    if (!session) return {};
    auto& scene = session->World().ActiveScene();
    auto* tag = scene.Find("/Level1/" + zone + "/Tag");
    EXPECT_TRUE(tag);
    if (!tag) return {};
    return glm::vec2(Gaolkeeper::CameraView::Of(scene, Width, Height).Project(tag->Node().Position()));
}

TEST(PriceTagScreenshot, TheFillAndTheCostAreDrawnOnTheFloor) {
    auto file = std::filesystem::temp_directory_path() / ("gk-tag-" + std::to_string(getpid()) + ".png");
    auto r = RunApp(
        {"--screenshot", file.string(), "--at", "0.5", "--size", "450x450", "--fresh", "--scene", Scene},
        {"DISPLAY=", "WAYLAND_DISPLAY="});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    PngImage image;
    ASSERT_TRUE(image.Read(file.string())) << file;
    std::filesystem::remove(file);

    for (const char* zone : {"ShowerZone", "CellZone"}) {
        SCOPED_TRACE(zone);
        const glm::vec2 centre = TagPixel(zone);
        int green = 0, white = 0;
        for (int dy = -25; dy <= 25; ++dy)
            for (int dx = -35; dx <= 35; ++dx) {
                const int x = static_cast<int>(centre.x) + dx, y = static_cast<int>(centre.y) + dy;
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const Rgba p = image.At(x, y);
                green += p.g > p.r + 60 && p.g > p.b + 60;
                white += p.r > 200 && p.g > 200 && p.b > 200;
            }
        // Nothing is paid on a fresh game: the whole tag is filled, and its text is drawn over it.
        EXPECT_GT(green, 1000) << "the fill at " << centre.x << ", " << centre.y;
        EXPECT_GT(white, 20) << "the cost text at " << centre.x << ", " << centre.y;
    }
}

}  // namespace
