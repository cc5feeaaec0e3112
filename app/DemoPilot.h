#pragma once
// The thumb of the headless demo: it walks the player to every stack-interactable zone of the scene
// in turn by pushing the on-screen joystick, waits on each until its exchanges stop, and prints one
// line, with the game time, for each item the player takes, hands over or has thrown away.
#include <iosfwd>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "IdleGame/StackInteractableZone.h"
#include "IdleGame/StackPresenter.h"

namespace Gaolkeeper {

/// Drives only the joystick, in screen pixels, as a finger would; the game never learns that no
/// person holds it. The zones are visited in scene order, round and round. What it prints comes from
/// the stack presenters' own events: the player's for what it takes and gives away, the other
/// stacks' for where a given item lands. Everything happens in frame order, so a run prints the same
/// for the same scene, seed and flags.
class DemoPilot {
public:
    /// The player is the body with the game's mover (`IPlayerMovement`) and a stack; `screen` is the
    /// screen size the thumb presses on.
    DemoPilot(Engine::World& world, glm::vec2 screen, std::ostream& out);

    /// Empty when the scene can be played; else what it lacks (a player, a joystick, zones).
    const std::string& Missing() const { return _missing; }

    /// Called before every frame: reports what the last frames did and aims the joystick.
    void BeforeFrame();

private:
    enum class Phase { Walking, Waiting };
    /// An item the player let go of, until it lands on a stack or is destroyed.
    struct HandedOver {
        const Brenvik::IdleGame::Model::StackableObject* item;
        Engine::Ref<Engine::SceneObject> view;
        std::string zone;
    };

    void FindParts(Engine::Scene& scene);
    void Subscribe(Engine::Scene& scene);
    void OnPlayerGains(Brenvik::IdleGame::Model::StackableObject* item);
    void OnPlayerLoses(Brenvik::IdleGame::Model::StackableObject* item);
    void OnStackGains(const Brenvik::IdleGame::StackPresenter& stack,
                      Brenvik::IdleGame::Model::StackableObject* item);
    void ReportThrownAway();
    void Walk();
    void Wait();
    void HeadForNextZone();
    void Push(glm::vec2 direction);
    /// The zone whose trigger holds the player, else the one it heads for.
    std::string Place() const;
    std::string Carries() const;
    void Print(const std::string& line) const;
    double Now() const;

    Engine::World& _world;
    glm::vec2 _thumbHome;
    std::ostream& _out;
    std::string _missing;

    Engine::Ref<Brenvik::IdleGame::StackPresenter> _player;
    Engine::Ref<Engine::Joystick> _joystick;
    std::vector<Engine::Ref<Brenvik::IdleGame::StackInteractableZone>> _zones;
    std::vector<Engine::Subscription> _subscriptions;

    /// The items known to sit on the player's stack: its views may raise two events for one arrival.
    std::unordered_set<const Brenvik::IdleGame::Model::StackableObject*> _held;
    /// In the order they were let go of, so lines of one frame come out in that order.
    std::vector<HandedOver> _handedOver;

    Phase _phase = Phase::Walking;
    std::size_t _zone = 0;
    double _phaseStart = 0.0;
    double _lastChange = 0.0;
    int _lastCount = 0;
    bool _changed = false;
};

}  // namespace Gaolkeeper
