#pragma once
// What an autoplayed run tells about the game's pacing: every purchase (time, zone, level, price,
// balance before), each tutorial step and map level opened with its time, the balance, income and
// spending of every minute, the prisoners served, and the player's dead time (time with nothing
// affordable and nothing to carry or collect). Written as one JSON object.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Autoplay {

class PacingReport {
public:
    /// The map's levels; a run that opened this many has opened them all.
    static constexpr std::size_t AllLevels = 8;

    struct Purchase {
        double time;
        std::string zone;  // the zone's key ("BuyZone/Shower") or the room's offer ("upgrades")
        std::string path;
        std::optional<int> level;
        int price;
        int balanceBefore;
    };
    struct Milestone {
        double time;
        std::string what;  // "first tutorial: buyShower", "level 2 opened"
    };

    void Purchased(Purchase purchase) { _purchases.push_back(std::move(purchase)); }
    void TutorialStep(double time, const std::string& tutorial, const std::string& step);
    void LevelOpened(double time, int level);
    /// A sale of `bills` bills at the station `station`.
    void Sold(const std::string& station, int bills);
    void PrisonerLeft() { ++_prisonersLeft; }
    /// The balance after a frame at game time `time`, and the frame's length; `idle` when the
    /// player had nothing to do in it.
    void Frame(double time, double frameSeconds, int balance, bool idle);
    /// The run ended at `time`; `leftToBuy` when the game still had something to sell then.
    void Finish(double time, int balance, bool leftToBuy = true);

    const std::vector<Purchase>& Purchases() const { return _purchases; }
    /// When the tutorial's step was first reached, if it was.
    std::optional<double> TutorialReached(const std::string& tutorial, const std::string& step) const;
    /// When level `level` was opened, if it was (level 1 at the start).
    std::optional<double> LevelOpenedAt(int level) const;
    /// The longest stretch of game time without a purchase: from the start, between purchases, and
    /// to the end of the run unless everything had been bought by then (the time after the last
    /// purchase is no wait for a next one when there is nothing left to buy).
    double LongestGap() const;
    double DeadSeconds() const { return _deadSeconds; }
    double Seconds() const { return _end; }

    nlohmann::ordered_json Json() const;

private:
    struct Minute {
        int balance = 0;
        long long income = 0;
        long long spent = 0;
        double deadSeconds = 0.0;
    };

    std::vector<Purchase> _purchases;
    std::vector<Milestone> _tutorial;
    std::map<int, double> _levels{{1, 0.0}};
    std::map<std::string, std::pair<int, long long>> _sales;  // station -> sales, bills
    int _prisonersLeft = 0;
    std::vector<Minute> _minutes;
    std::optional<int> _lastBalance;
    double _deadSeconds = 0.0;
    double _end = 0.0;
    int _endBalance = 0;
    bool _leftToBuy = true;
};

}  // namespace Autoplay
