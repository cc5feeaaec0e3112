#pragma once
// A player that plays the game by itself, the way a person would: it looks at the scene, picks a
// goal by a plain policy (Policy) and walks there with the on-screen joystick, and it taps the
// panels' buttons, all through the screen's pointer (Screen), never by calling into the game to
// buy, pay or move. Everything it does follows from the game's state in frame order, so the same
// scene, store, seed and flags give the same run. On the way it keeps the pacing report.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "Autoplay/Goal.h"
#include "Autoplay/PacingReport.h"
#include "Autoplay/Policy.h"
#include "Autoplay/Survey.h"
#include "Autoplay/Thumb.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Scene;
class World;
}  // namespace Engine
namespace Brenvik::IdleGame {
class BuyZonePresenter;
}

namespace Autoplay {

class Autoplayer {
public:
    /// `log`, when given, gets one line per goal taken, with the game time.
    Autoplayer(Engine::World& world, Screen& screen, std::ostream* log = nullptr);

    /// Called before every frame: looks, decides, and moves the thumb.
    void BeforeFrame();
    /// Called after every frame, with its length: keeps the report.
    void AfterFrame(double frameSeconds);

    /// Empty while the scene can be played (or a loading scene's button tapped); else what it lacks.
    std::string Missing() const;
    const PacingReport& Report() const { return _report; }
    /// Closes the report at the current time and writes it to `file`; false with a message in
    /// `error` when the file cannot be written.
    bool WriteReport(const std::filesystem::path& file, std::string& error);

private:
    void Look(Engine::Scene& scene);
    void Subscribe();
    void OnUnlocked(const Brenvik::IdleGame::BuyZonePresenter& zone);
    void OnUpgrade(const std::string& what, int level, int price);
    void FollowTutorials();
    void TapThrough();
    void Decide();
    void Steer();
    void Walk();
    void Start(Goal goal);
    void Log(const std::string& line) const;
    double Now() const;

    Engine::World& _world;
    Thumb _thumb;
    std::ostream* _log;
    Engine::Scene* _scene = nullptr;
    std::string _sceneName;
    bool _sawPlayer = false;
    Survey _survey;
    Policy _policy{_survey};
    PacingReport _report;
    std::map<const void*, Engine::Subscription> _subscriptions;
    /// The last step noted of each tutorial; the global one's also as the parts its text is made
    /// of, so that a frame in which none changed builds no text.
    std::string _firstTutorialStep;
    std::string _globalTutorialStep;
    std::optional<std::tuple<bool, std::string, int>> _globalTutorialParts;

    std::optional<Goal> _goal;
    double _goalStart = 0.0;
    bool _arrived = false;
    int _balanceOnArrival = 0;
    double _nextLook = 0.0;
    double _nextTap = 0.0;
    // Getting unstuck: where the player was at the last check, and a sidestep under way.
    glm::vec2 _lastSpot{0.0f};
    double _nextStuckCheck = 0.0;
    double _sidestepUntil = 0.0;
    float _sidestepSide = 1.0f;
    bool _started = false;
};

}  // namespace Autoplay
