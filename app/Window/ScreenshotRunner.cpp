/*
 * Plays the session in fixed steps, drawing each state into a surface in memory, and saves that
 * surface as PNG once the session reports the asked time. Run builds SDL, the window, the surface,
 * its renderer and the drawer in that order, and as locals they are destroyed in reverse, each
 * before what it depends on. The window is only a viewer: Show copies the surface to it, and
 * losing it at creation costs the display and the pacing but not the picture.
 */
#include "Window/ScreenshotRunner.h"

#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "Autoplay/Autoplayer.h"
#include "AutoplayScreen.h"
#include "FrameStats.h"
#include "PngWriter.h"
#include "Window/FrameRenderer.h"
#include "Window/SdlLibrary.h"

namespace Gaolkeeper {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::string WritePng(SDL_Surface* frame, const std::filesystem::path& file) {
    // The frame is ARGB8888, whose byte order in memory depends on the machine; RGBA32 is R, G, B,
    // A in memory on every machine. The pitch goes along because a row may be longer than its
    // pixels.
    Surface rgba(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::string("cannot convert the frame: ") + SDL_GetError();
    return PngWriter::Write(file, rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels),
                            static_cast<std::size_t>(rgba->pitch));
}

/// Shows the offscreen frame in the window; false once the window was closed.
bool Show(SDL_Window* window, SDL_Surface* frame) {
    SDL_Event event;
    // Draining the queue every frame also keeps the desktop from taking the window for a hung one.
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return false;
    // Asked for again each frame, since SDL invalidates the window's surface when the window is
    // resized. A null surface skips the display of this frame and is not a failure.
    if (SDL_Surface* target = SDL_GetWindowSurface(window)) {
        SDL_BlitScaled(frame, nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window);
    }
    return true;
}

}  // namespace

int ScreenshotRunner::Run() {
    std::optional<SdlLibrary> sdl;
    bool windowed = SdlLibrary::DisplayNamed();
    // A failed start with video is not final: the reset runs the destructor, which shuts down
    // whatever did start, before the second try without video.
    if (windowed && !sdl.emplace(true).Ok()) {
        std::cerr << "gaolkeeper: " << sdl->Error() << "; drawing offscreen\n";
        sdl.reset();
        windowed = false;
    }
    if (!windowed && !sdl.emplace(false).Ok()) {
        std::cerr << "gaolkeeper: " << sdl->Error() << "\n";
        return 1;
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    if (windowed)
        window.reset(SDL_CreateWindow("Gaolkeeper", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      _options.width, _options.height, SDL_WINDOW_SHOWN));
    // Run goes on with a null window; the tests of it below then skip both showing and sleeping.
    if (windowed && !window)
        std::cerr << "gaolkeeper: no window (" << SDL_GetError() << "); drawing offscreen\n";

    Surface frame(
        SDL_CreateRGBSurfaceWithFormat(0, _options.width, _options.height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The renderer draws straight into the pixels of the surface, so it is declared after it and
    // destroyed before it.
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(frame ? SDL_CreateSoftwareRenderer(frame.get())
                                                                  : nullptr);
    if (!renderer) {
        std::cerr << "gaolkeeper: no software renderer: " << SDL_GetError() << "\n";
        return 1;
    }
    std::string error;
    auto drawer = FrameRenderer::Create(renderer.get(), error);
    if (!drawer) {
        std::cerr << "gaolkeeper: " << error << "\n";
        return 1;
    }

    auto& world = _session.World();
    auto& runner = _session.Runner();
    runner.SetFrameTime(1.0f / static_cast<float>(_options.fps));
    // With --autoplay the autoplayer plays up to the screenshot, on the headless pointer path.
    std::optional<HeadlessScreen> screen;
    std::optional<Autoplay::Autoplayer> autoplayer;
    if (_options.autoplay) {
        screen.emplace(world, glm::vec2(_options.width, _options.height));
        autoplayer.emplace(world, *screen);
    }
    FrameStats simulate, draw;
    auto period = std::chrono::duration<double>(runner.FrameTime());
    auto due = FrameStats::Clock::now();
    // Drawing comes before the test of the time, so when the loop ends the surface already shows
    // the state that met it. If the time is reached at the start, one frame is drawn and no step
    // is run.
    while (true) {
        {
            ScopedTimer timer(draw);
            drawer->Draw(world);
            // SDL may queue draw calls; without the flush the surface could lack some of them when
            // Show or WritePng reads it. Inside the timed block, their cost counts as drawing.
            SDL_RenderFlush(renderer.get());
        }
        if (window && !Show(window.get(), frame.get())) {
            std::cerr << "gaolkeeper: the window was closed before the screenshot was due\n";
            return 1;
        }
        if (_session.HasReached(_options.at)) break;
        {
            ScopedTimer timer(simulate);
            if (autoplayer) autoplayer->BeforeFrame();
            runner.StepFrames(1);
            if (autoplayer) autoplayer->AfterFrame(runner.FrameTime());
        }
        if (window) {
            // The deadline moves on from the last deadline, not from now, so a slow frame is
            // caught up. With a period of 20 ms, a first frame ending at 30 ms does not sleep, and
            // the next is still due at 40 ms.
            due += std::chrono::duration_cast<FrameStats::Clock::duration>(period);
            std::this_thread::sleep_until(due);
        }
    }
    if (auto failed = WritePng(frame.get(), _options.screenshot); !failed.empty()) {
        std::cerr << "gaolkeeper: " << failed << "\n";
        return 1;
    }
    std::cout << fmt::format("screenshot: {} ({}x{}) at {:.2f} s of game time, scene {}{}\n",
                             _options.screenshot.string(), _options.width, _options.height,
                             world.GetTime().Elapsed(), _session.SceneName(), window ? "" : " (offscreen)");
    if (_options.stats) {
        std::cout << "stats: draw (software renderer, " << _options.width << "x" << _options.height << ") "
                  << draw.Summary() << "\n";
        std::cout << "stats: simulate " << simulate.Summary() << "\n";
    }
    return 0;
}

}  // namespace Gaolkeeper
