#pragma once
// An autoplayed game in this process: the shipped scenes, a new game in memory, the autoplayer's
// thumb on the headless screen, stepped frame by frame as `gaolkeeper --headless --autoplay` does.
#include <memory>
#include <stdexcept>
#include <string>

#include "Autoplay/Autoplayer.h"
#include "AutoplayScreen.h"
#include "GameSession.h"

namespace AutoplayTest {

struct AutoplayRun {
    Gaolkeeper::Options options;
    std::unique_ptr<Gaolkeeper::GameSession> session;
    std::unique_ptr<Gaolkeeper::HeadlessScreen> screen;
    std::unique_ptr<Autoplay::Autoplayer> player;

    explicit AutoplayRun(std::uint64_t seed, std::string scene = "MainScene_ITER_2") {
        options.mode = Gaolkeeper::Mode::Headless;
        options.scene = std::move(scene);
        options.scenesDir = GK_SCENES_DIR;
        options.fresh = true;
        options.seed = seed;
        options.ads = Platform::AdMode::Instant;
        std::string error;
        session = Gaolkeeper::GameSession::Open(options, error);
        if (!session) throw std::runtime_error(error);
        session->Runner().SetFrameTime(1.0f / static_cast<float>(options.fps));
        screen = std::make_unique<Gaolkeeper::HeadlessScreen>(session->World(),
                                                              glm::vec2(options.width, options.height));
        player = std::make_unique<Autoplay::Autoplayer>(session->World(), *screen);
    }

    double Now() { return session->World().GetTime().Elapsed(); }
    /// Plays until game time `seconds`, or until `stop` says so.
    template <typename Stop>
    void PlayUntil(double seconds, Stop stop) {
        while (!session->HasReached(seconds) && !stop()) {
            player->BeforeFrame();
            session->Runner().StepFrames(1);
            player->AfterFrame(session->Runner().FrameTime());
        }
    }
    void PlayUntil(double seconds) {
        PlayUntil(seconds, [] { return false; });
    }
};

}  // namespace AutoplayTest
