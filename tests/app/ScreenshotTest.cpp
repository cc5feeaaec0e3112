// --screenshot of the built gaolkeeper: the PNG has the asked size and shows the player and the
// zones in their colours where the view puts them, under a display (Xvfb) and offscreen alike.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "AppProcess.h"
#include "ColourMatch.h"
#include "Engine/Visual/MeshRenderer.h"
#include "GameSession.h"
#include "PngImage.h"
#include "Window/CameraView.h"
#include "XvfbServer.h"

namespace {

using namespace GaolkeeperTest;

constexpr double At = 1.0;
const std::string Demo = GK_TEST_SCENES_DIR "/AppDemo.scene.json";
const std::string Playground = GK_SCENES_DIR "/Playground.scene.json";

/// A screenshot's size in pixels.
struct Size {
    int width;
    int height;
};

/// Something the screenshot must show: a shape's colour about the pixel its centre falls on.
struct Mark {
    std::string name;
    glm::vec2 pixel;
    glm::vec4 colour;
};

/// The player and the zones of `scene`, placed as they are at `At` seconds: the same scene run the
/// same way as the program runs it (fresh, seed 0, fixed frame time).
std::vector<Mark> PlayerAndZones(const std::string& scene, Size size) {
    Gaolkeeper::Options options;
    options.scene = scene;
    options.fresh = true;
    std::string error;
    auto session = Gaolkeeper::GameSession::Open(options, error);
    EXPECT_TRUE(session) << error;
    if (!session) return {};
    while (!session->HasReached(At)) session->Runner().StepFrames(1);

    auto& world = session->World();
    auto view = Gaolkeeper::CameraView::Of(world.ActiveScene(), size.width, size.height);
    std::vector<Mark> marks;
    for (auto* mesh : world.ActiveScene().FindComponents<Engine::MeshRenderer>()) {
        // The shape of the player (or of a part of it) and of every zone.
        std::string owner;
        for (auto* n = &mesh->Node(); n && owner.empty(); n = n->Parent()) {
            const auto& name = n->Object().Name();
            if (name == "Player" || name.find("Zone") != std::string::npos) owner = name;
        }
        if (owner.empty() || mesh->Materials().empty()) continue;
        marks.push_back({owner + " (" + mesh->Object().Path() + ")",
                         glm::vec2(view.Project(mesh->Node().Position())), mesh->Materials().front().colour});
    }
    return marks;
}

/// Most of the pixels about the mark show its colour (a label or the player's edge may cover a few).
bool Shows(const PngImage& image, const Mark& mark) {
    int matching = 0, inside = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            int x = static_cast<int>(mark.pixel.x) + dx, y = static_cast<int>(mark.pixel.y) + dy;
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            ++inside;
            matching += ShowsColour(image.At(x, y), mark.colour) ? 1 : 0;
        }
    return inside > 0 && matching * 2 > inside;
}

/// Takes the screenshot of `scene` with `env` and checks the picture: its size, and the player and
/// at least one zone in their colours where they stand.
void CheckScreenshot(const std::string& scene, const std::vector<std::string>& env, bool windowed,
                     Size size) {
    auto file = std::filesystem::temp_directory_path() / ("gk-shot-" + std::to_string(getpid()) + ".png");
    auto asked = std::to_string(size.width) + "x" + std::to_string(size.height);
    auto r = RunApp(
        {"--screenshot", file.string(), "--at", "1", "--size", asked, "--fresh", "--scene", scene}, env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.find("(offscreen)") == std::string::npos, windowed) << r.out;

    PngImage image;
    ASSERT_TRUE(image.Read(file.string())) << file;
    std::filesystem::remove(file);
    EXPECT_EQ(image.width, size.width);
    EXPECT_EQ(image.height, size.height);

    int players = 0, zones = 0;
    for (const auto& mark : PlayerAndZones(scene, size)) {
        if (mark.pixel.x < 0 || mark.pixel.y < 0 || mark.pixel.x >= size.width || mark.pixel.y >= size.height)
            continue;  // off the picture
        (mark.name.starts_with("Player") ? players : zones)++;
        EXPECT_TRUE(Shows(image, mark))
            << mark.name << " at " << mark.pixel.x << ", " << mark.pixel.y << " is "
            << Describe(image.At(static_cast<int>(mark.pixel.x), static_cast<int>(mark.pixel.y)));
    }
    EXPECT_GT(players, 0) << scene << ": no player shape in the picture";
    EXPECT_GT(zones, 0) << scene << ": no zone shape in the picture";
}

TEST(Screenshot, OffscreenWithoutADisplay) {
    CheckScreenshot(Demo, {"DISPLAY=", "WAYLAND_DISPLAY="}, false, {360, 640});
}

class ScreenshotUnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.Running()) GTEST_SKIP() << "no virtual display: " << xvfb.Why();
    }
    /// The display for the child. The system's X11, GL and D-Bus libraries keep allocations until
    /// the process ends, and SDL unloads some of them before the leak check could name them, so
    /// with a display the sanitizer build checks memory errors but not leaks; the offscreen and
    /// headless runs keep the leak check.
    std::vector<std::string> Env() const {
        return {"DISPLAY=" + xvfb.Display(),
                "WAYLAND_DISPLAY=", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
    }
    XvfbServer xvfb;
};

TEST_F(ScreenshotUnderXvfb, DemoScene) {
    CheckScreenshot(Demo, Env(), true, {360, 640});
}

TEST_F(ScreenshotUnderXvfb, TheWindowRunsAtTheDisplayRateUntilClosed) {
    // SDL turns SIGTERM into a quit, as closing the window would be.
    auto r = RunApp({"--fresh", "--scene", Demo, "--stats"}, Env(), 2.0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto at = r.out.find("stats: draw (");
    ASSERT_NE(at, std::string::npos) << r.out << r.err;
    auto frames = std::stoi(r.out.substr(r.out.find(") ", at) + 2));
    // At most two seconds at the display's rate (Xvfb: 60 Hz or less), far below an unpaced loop; on
    // a loaded machine most of the two seconds may go to starting up, so only some frames are sure.
    EXPECT_GT(frames, 0) << r.out;
    EXPECT_LT(frames, 2 * 75) << r.out;
}

TEST_F(ScreenshotUnderXvfb, Playground) {
    if (!std::filesystem::exists(Playground)) GTEST_SKIP() << Playground << " does not exist yet";
    CheckScreenshot(Playground, Env(), true, {450, 800});
}

}  // namespace
