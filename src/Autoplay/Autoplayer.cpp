#include "Autoplay/Autoplayer.h"

#include <fstream>
#include <ostream>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Engine/Core/World.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Ui/Button.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Guidance/Tutorial.h"
#include "Game/Prisoners/FinishTrigger.h"
#include "Game/Prisoners/Store.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/Model/BuyZone.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"

namespace Autoplay {
namespace {

using Brenvik::IdleGame::BuyZonePresenter;

/// Within this distance of the goal's place (on the floor) the thumb lets go.
constexpr float Near = 0.35f;
/// The scene is looked at afresh this often, and after every purchase; its parts are all there
/// from the start, so this only catches what a scene makes later.
constexpr double LookEvery = 30.0;
/// Between two taps on a panel.
constexpr double TapEvery = 0.4;
/// A player that moved less than this in a second while pushed is stuck.
constexpr float StuckDistance = 0.25f;
constexpr double SidestepSeconds = 0.6;

glm::vec2 OnFloor(glm::vec3 p) {
    return {p.x, p.z};
}

/// N of the "LevelN" object a node stands in.
std::optional<int> LevelOf(const Engine::SceneNode& node) {
    for (const Engine::SceneNode* n = &node; n; n = n->Parent()) {
        const std::string& name = n->Object().Name();
        if (name.size() > 5 && name.starts_with("Level") &&
            name.find_first_not_of("0123456789", 5) == std::string::npos)
            return std::stoi(name.substr(5));
    }
    return std::nullopt;
}

}  // namespace

Autoplayer::Autoplayer(Engine::World& world, Screen& screen, std::ostream* log)
    : _world(world), _thumb(screen), _log(log) {}

std::string Autoplayer::Missing() const {
    return _survey.Missing();
}

double Autoplayer::Now() const {
    return _world.GetTime().Elapsed();
}

void Autoplayer::Log(const std::string& line) const {
    if (_log) *_log << fmt::format("{:8.2f} s  {}\n", Now(), line);
}

void Autoplayer::BeforeFrame() {
    Engine::Scene& scene = _world.ActiveScene();
    // The world loads a new scene into the same object: a new name, or the player seen before
    // gone, tells it.
    const bool playerGone = _sawPlayer && !_survey.player;
    if (&scene != _scene || scene.Name() != _sceneName || playerGone) {
        // What was seen and listened to belongs to the old scene.
        _subscriptions.clear();
        _goal.reset();
        _thumb.Lift();
        _scene = &scene;
        _sceneName = scene.Name();
        _nextLook = 0.0;
    }
    if (Now() >= _nextLook) Look(scene);
    if (*_survey.Missing()) return TapThrough();
    FollowTutorials();
    _policy.LookAtPanels();
    Decide();
    Steer();
}

void Autoplayer::AfterFrame(double frameSeconds) {
    _started = true;
    const bool idle = _goal && _goal->kind == Goal::Kind::Idle;
    _report.Frame(Now(), frameSeconds, _policy.Balance(), idle);
}

void Autoplayer::Look(Engine::Scene& scene) {
    _survey.Take(scene);
    _sawPlayer = static_cast<bool>(_survey.player);
    Subscribe();
    _nextLook = Now() + LookEvery;
}

void Autoplayer::Subscribe() {
    auto once = [this](const void* key, auto subscribe) {
        if (!_subscriptions.contains(key)) _subscriptions.emplace(key, subscribe());
    };
    for (const auto& zone : _survey.zones)
        once(zone.Get(), [this, &zone] {
            return zone->Unlocked.Subscribe([this](BuyZonePresenter* z) { OnUnlocked(*z); });
        });
    for (const auto& store : _survey.stores)
        once(store.Get(), [this, &store] {
            return store->Sold.Subscribe(
                [this, path = store->Object().Path()](std::int32_t bills) { _report.Sold(path, bills); });
        });
    for (const auto& exit : _survey.exits)
        once(exit.Get(), [this, &exit] {
            return exit->Reached.Subscribe([this](PrisonerMover*) { _report.PrisonerLeft(); });
        });
    auto shop = [&](auto* panel, const std::string& name) {
        if (!panel) return;
        once(&panel->SpeedUpgraded, [this, panel, name] {
            return panel->SpeedUpgraded.Subscribe(
                [this, name](int level, float, int price) { OnUpgrade(name + "/speed", level, price); });
        });
        once(&panel->CapacityUpgraded, [this, panel, name] {
            return panel->CapacityUpgraded.Subscribe(
                [this, name](int level, int, int price) { OnUpgrade(name + "/capacity", level, price); });
        });
    };
    shop(_survey.upgrades.Get(), "upgrades");
    shop(_survey.assistantsShop.Get(), "assistants");
}

void Autoplayer::OnUnlocked(const BuyZonePresenter& zone) {
    // Zones found paid in the store unlock before the first frame: those are the map rebuilding
    // itself, not purchases.
    if (!_started) return;
    const auto* level = dynamic_cast<const Brenvik::IdleGame::LevelBuyZone*>(&zone);
    if (level) _report.LevelOpened(Now(), level->BuyZoneLevelLocated() + 1);
    _nextLook = Now();
    const bool aimedAt = _goal && _goal->kind == Goal::Kind::Buy && _goal->name == zone.Object().Path();
    // A zone paid off while the player walked another errand over it (a tutorial's pointer leads
    // across gates) is bought all the same; one opened without payment keeps its record unpaid.
    const bool paid = zone.Record() && zone.Record()->CurrentCost() == 0;
    if (!aimedAt && !paid) {
        Log(fmt::format("{} opened by the game", zone.Object().Path()));
        return;
    }
    // On the way, the balance before is what is left after paying plus the price.
    const int before = aimedAt ? _balanceOnArrival : _policy.Balance() + zone.TotalCost();
    _report.Purchased(
        {Now(), zone.GUID(), zone.Object().Path(), LevelOf(zone.Node()), zone.TotalCost(), before});
    Log(fmt::format("bought {} for {} (balance {} before{})", zone.Object().Path(), zone.TotalCost(), before,
                    aimedAt ? "" : ", on the way"));
}

void Autoplayer::OnUpgrade(const std::string& what, int level, int price) {
    // Raised after the record took the price: the balance before is what is left plus the price.
    _report.Purchased({Now(), what, what, level, price, _policy.Balance() + price});
    Log(fmt::format("bought {} level {} for {}", what, level, price));
}

void Autoplayer::FollowTutorials() {
    // Asked every frame, while a step changes a few dozen times an hour.
    auto note = [this](std::string& last, const char* tutorial, std::string_view step) {
        if (last == step) return;
        last = step;
        _report.TutorialStep(Now(), tutorial, last);
        Log(fmt::format("{} tutorial: {}", tutorial, last));
    };
    if (auto* tutorial = _survey.tutorial.Get()) note(_firstTutorialStep, "first", tutorial->Step());
    if (auto* global = _survey.globalTutorial.Get()) {
        const bool completed = global->IsCompleted();
        const char* step = completed ? "" : global->Step();
        const int arrow = completed ? 0 : global->CurrentArrow();
        if (_globalTutorialParts && std::get<0>(*_globalTutorialParts) == completed &&
            std::get<1>(*_globalTutorialParts) == step && std::get<2>(*_globalTutorialParts) == arrow)
            return;
        _globalTutorialParts.emplace(completed, step, arrow);
        note(_globalTutorialStep, "global",
             completed ? "finished" : fmt::format("{} at arrow {}", step, arrow));
    }
}

void Autoplayer::TapThrough() {
    // A scene without a player (the loading scene): tap the first button that shows, as a person
    // taps "start".
    if (Now() < _nextTap) return;
    _nextTap = Now() + 1.0;
    for (auto* button : _scene->FindComponents<Engine::Button>()) {
        if (!button->CanBePressed()) continue;
        const std::string path = button->Object().Path();
        if (!_thumb.Tap(*button)) continue;
        // The tap may have replaced the scene there and then: look at it afresh next time.
        Log(fmt::format("taps {}", path));
        _scene = nullptr;
        return;
    }
}

void Autoplayer::Decide() {
    const double now = Now();
    if (_goal) {
        const bool done = _goal->done && _goal->done();
        const bool tired = now - _goalStart > _goal->patience;
        if (!done && !tired) return;
        if (!done && _goal->kind != Goal::Kind::Idle) {
            Log(fmt::format("gives up {} {}", Goal::KindName(_goal->kind), _goal->name));
            _policy.GiveUp(*_goal, now);
        }
        if (done && _goal->kind == Goal::Kind::Collect) _policy.Collected(now);
    }
    Start(_policy.Next(now));
}

void Autoplayer::Start(Goal goal) {
    const bool same = _goal && _goal->kind == goal.kind && _goal->name == goal.name;
    if (!same && goal.kind != Goal::Kind::Idle)
        Log(fmt::format("{} {}", Goal::KindName(goal.kind), goal.name));
    _goal = std::move(goal);
    _goalStart = Now();
    _arrived = !_goal->walk;
    _nextStuckCheck = Now() + 1.0;
    _lastSpot = OnFloor(_survey.player->Node().Position());
}

void Autoplayer::Steer() {
    if (!_goal || !_goal->walk) return _thumb.Lift();
    const glm::vec2 away = OnFloor(_goal->where) - OnFloor(_survey.player->Node().Position());
    if (glm::length(away) >= Near) return Walk();
    _thumb.Lift();
    if (!_arrived) {
        _arrived = true;
        _balanceOnArrival = _policy.Balance();
    }
    if (_goal->kind == Goal::Kind::Upgrade && Now() >= _nextTap) {
        _nextTap = Now() + TapEvery;
        if (const Engine::Button* offer = _policy.OfferToTap()) {
            Log(fmt::format("taps {}", offer->Object().Path()));
            _thumb.Tap(*offer);
        }
    }
}

void Autoplayer::Walk() {
    const glm::vec2 here = OnFloor(_survey.player->Node().Position());
    glm::vec2 direction = glm::normalize(OnFloor(_goal->where) - here);
    if (Now() >= _nextStuckCheck) {
        if (glm::length(here - _lastSpot) < StuckDistance && Now() >= _sidestepUntil) {
            // Held up (a wall, a crowd): step aside for a moment, the other way each time.
            _sidestepUntil = Now() + SidestepSeconds;
            _sidestepSide = -_sidestepSide;
        }
        _lastSpot = here;
        _nextStuckCheck = Now() + 1.0;
    }
    if (Now() < _sidestepUntil) direction = _sidestepSide * glm::vec2(-direction.y, direction.x);
    _arrived = false;
    _thumb.Push(*_survey.joystick, direction);
}

bool Autoplayer::WriteReport(const std::filesystem::path& file, std::string& error) {
    _report.Finish(Now(), _policy.Balance(), _policy.LeftToBuy());
    std::ofstream out(file);
    out << _report.Json().dump(2) << "\n";
    if (!out) {
        error = fmt::format("cannot write the report {}", file.string());
        return false;
    }
    return true;
}

}  // namespace Autoplay
