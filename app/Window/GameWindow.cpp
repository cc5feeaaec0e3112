/*
 * Runs the game from opening the window to saving on exit. Run sets up SDL, the window, the
 * renderer and the frame drawer in that order and returns 1 when one of them fails. Its loop then
 * drains the events, steps the world by the wall time since the last pass, draws, presents and
 * sleeps off what is left of the frame period. With autoplay on, an autoplayer acts through the
 * same input router before the step and is told afterwards how far the world's clock moved.
 */
#include "Window/GameWindow.h"

#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>

#include "Autoplay/Autoplayer.h"
#include "AutoplayScreen.h"
#include "FrameStats.h"
#include "Window/FrameRenderer.h"
#include "Window/InputRouter.h"
#include "Window/SdlLibrary.h"

namespace Gaolkeeper {
namespace {

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

/// An accelerated renderer synced to the display where there is one, else the software renderer.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
    // Index -1 lets SDL take the first driver that has these flags; null means none fits.
    if (auto* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// The time one frame may take: the --fps cap, else nothing when presenting waits for the
/// display, else the display's own refresh period.
std::chrono::duration<double> FramePeriod(SDL_Window* window, SDL_Renderer* renderer,
                                          const Options& options) {
    // A given cap wins even over a synced renderer: 50 fps gives 0.02 s.
    if (options.fpsGiven) return std::chrono::duration<double>(1.0 / options.fps);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC))
        return std::chrono::duration<double>(0.0);
    SDL_DisplayMode mode{};
    // SDL reports a refresh rate of 0 when it is unknown, so the default also keeps the division
    // below from dividing by zero.
    int rate =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0
            ? mode.refresh_rate
            : Options::DefaultFps;
    return std::chrono::duration<double>(1.0 / rate);
}

bool IsQuit(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE);
}

}  // namespace

int GameWindow::Run() {
    if (!SdlLibrary::DisplayNamed()) {
        std::cerr << "gaolkeeper: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "try --headless or --screenshot FILE.png\n";
        return 1;
    }
    // Declared before the window and renderer, so it is destroyed after them.
    SdlLibrary sdl(true);
    if (!sdl.Ok()) {
        std::cerr << "gaolkeeper: " << sdl.Error() << "\n";
        return 1;
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Gaolkeeper", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                         _options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A failed window skips the renderer, so the one check below covers both.
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(window ? MakeRenderer(window.get()) : nullptr);
    if (!renderer) {
        std::cerr << "gaolkeeper: no window: " << SDL_GetError() << "\n";
        return 1;
    }
    std::string error;
    auto drawer = FrameRenderer::Create(renderer.get(), error);
    if (!drawer) {
        std::cerr << "gaolkeeper: " << error << "\n";
        return 1;
    }

    auto& world = _session.World();
    InputRouter input(world, *drawer, window.get());
    auto period = FramePeriod(window.get(), renderer.get(), _options);
    // With --autoplay the autoplayer's thumb shares the window's input path with the mouse.
    std::optional<WindowScreen> screen;
    std::optional<Autoplay::Autoplayer> autoplayer;
    if (_options.autoplay) {
        // This size is in window units; the loop replaces it with the output size in pixels before
        // the autoplayer first acts.
        screen.emplace(input, *drawer, glm::vec2(_options.width, _options.height));
        autoplayer.emplace(world, *screen, &std::cout);
    }
    FrameStats simulate, draw;
    auto last = FrameStats::Clock::now();
    for (bool running = true; running;) {
        SDL_Event event;
        // Quitting only clears the flag: the rest of the queue is handled and this frame is still
        // stepped and drawn.
        while (SDL_PollEvent(&event)) {
            if (IsQuit(event)) running = false;
            input.Handle(event);
        }
        auto now = FrameStats::Clock::now();
        if (autoplayer) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer.get(), &w, &h);
            screen->SetSize(glm::vec2(w, h));
            autoplayer->BeforeFrame();
        }
        {
            ScopedTimer timer(simulate);
            // The autoplayer gets the world's own elapsed time, which need not equal the measured
            // time passed to the step.
            const double before = world.GetTime().Elapsed();
            _session.Runner().StepMeasured(std::chrono::duration<double>(now - last).count());
            if (autoplayer) autoplayer->AfterFrame(world.GetTime().Elapsed() - before);
        }
        last = now;
        {
            ScopedTimer timer(draw);
            drawer->Draw(world);
            // SDL batches draw calls; flushing here counts their cost as drawing instead of
            // leaving it to the present.
            SDL_RenderFlush(renderer.get());
        }
        SDL_RenderPresent(renderer.get());  // may wait for the display: not part of drawing
        // The deadline counts from the start of the pass, so a 20 ms period with 12 ms of work
        // sleeps 8 ms, and a late frame does not sleep.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<FrameStats::Clock::duration>(period));
    }
    _session.Save();
    if (_options.stats) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer.get(), &info);
        std::cout << "stats: draw (" << info.name << " renderer) " << draw.Summary() << "\n";
        std::cout << "stats: simulate " << simulate.Summary() << "\n";
    }
    return 0;
}

}  // namespace Gaolkeeper
