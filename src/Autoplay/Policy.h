#pragma once
// The autoplayer's mind: a plain list of rules, tried in order, the first with something to do
// giving the next goal.
//
//  1. follow the map-wide tutorial's pointer or a guidance arrow while one is shown, unless it
//     points at a zone the balance cannot pay (given up for a while if standing there does not
//     make it move on);
//  2. buy the cheapest shown buy zone the balance pays, else the cheapest upgrade offered in a room
//     (a room's offers are read off its panel when the player is in it, and remembered);
//  3. stand on a cell's door button while a prisoner waits to go in or out, or waits at the cells'
//     distributor for a free cell (a shut cell holds up the whole road behind it);
//  4. run the shower while a prisoner waits in it or before it and the road after it has room (a
//     wash that cannot hand its prisoner on is washed again, for nothing);
//  5. carry what the player holds to the emptiest shelf that takes it, or throw it away when no
//     shelf has room for any of it (full hands would starve the other shelves);
//  6. fetch items for the emptiest shelf from a pickup that has them;
//  7. collect the piles that hold bills, the biggest first (a pile left to fill drops nothing more);
//  8. else wait: that is dead time.
// Piles are collected before rules 3-6 when they have not been for a while, so money never lies
// about for long while the stations keep the player busy.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Autoplay/Goal.h"
#include "Autoplay/Survey.h"

class CellQueueContainer;

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace Autoplay {

class Policy {
public:
    explicit Policy(const Survey& survey) : _survey(survey) {}

    /// The next goal at game time `now`.
    Goal Next(double now);
    /// A goal was given up (its patience ran out): the same target is left alone for a while.
    void GiveUp(const Goal& goal, double now);
    /// A money pile was collected.
    void Collected(double now) { _lastCollect = now; }
    /// Reads the offers of the room panels that are open now (call every frame; cheap).
    void LookAtPanels();
    /// A button of an open panel the balance pays now, or null.
    const Engine::Button* OfferToTap();

    int Balance() const;
    /// Whether the game still sells something: a zone not bought (shown or not yet), an offer
    /// remembered from a room, or a room not looked into yet.
    bool LeftToBuy() const;

private:
    struct Offer {
        std::string name;
        int price = 0;
    };

    std::optional<Goal> FollowArrow(double now);
    std::optional<Goal> BuyCheapest(double now);
    std::optional<Goal> LookIntoRooms(double now);
    std::optional<Goal> RunShower(double now);
    std::optional<Goal> WorkCellDoor(double now);
    std::optional<Goal> StockShelf(double now);
    std::optional<Goal> ThrowAway(double now);
    std::optional<Goal> FetchItems(double now);
    std::optional<Goal> CollectMoney(double now);
    Goal Wait() const;

    bool GivenUp(const std::string& name, double now) const;
    /// A cells distributor holds a prisoner for this empty cell queue, which a press of its door
    /// button calls.
    bool CallsPrisoner(const CellQueueContainer& queue) const;
    bool Refused(const Engine::Button* offer) const;
    /// A shown, locked zone stands at `where` and costs more than the balance.
    bool UnaffordableZoneAt(glm::vec3 where) const;
    /// The price shown on an offer's button, if it shows one the balance could pay.
    static std::optional<int> PriceOn(const Engine::Button& button);
    static bool Covered(const Engine::Button& button);

    const Survey& _survey;
    std::map<std::string, double> _givenUpUntil;
    /// The offers seen on each room's panel, by the room's trigger path: what a player remembers
    /// of the room's prices once out of it. Kept in the panel's order, never in the buttons' address
    /// order, so that a run does not depend on where its objects happen to be allocated.
    std::map<std::string, std::vector<std::pair<const Engine::Button*, int>>> _offers;
    double _lastCollect = 0.0;
    /// Offers tapped at `_balanceAtTap` (one tap each until the balance changes).
    std::set<const Engine::Button*> _refused;
    int _balanceAtTap = -1;
};

}  // namespace Autoplay
