/*
 * Gathers a run's events and frame totals, then turns them into one JSON document. Events are
 * stored as they arrive, while frames are summed into per-minute buckets and a running dead time.
 * Finish supplies the closing balance and whether anything was left to buy, so it has to come
 * before Json for those to be right.
 */
#include "Autoplay/PacingReport.h"

#include <algorithm>
#include <cmath>

namespace Autoplay {
namespace {

/// Rounded to the hundredth of a second, so the file reads as the times were meant.
double Centis(double seconds) {
    return std::round(seconds * 100.0) / 100.0;
}

}  // namespace

void PacingReport::TutorialStep(double time, const std::string& tutorial, const std::string& step) {
    _tutorial.push_back({time, tutorial + ": " + step});
}

void PacingReport::LevelOpened(double time, int level) {
    // emplace keeps the first time a level opened; a repeat changes nothing.
    _levels.emplace(level, time);
}

void PacingReport::Sold(const std::string& station, int bills) {
    // A station's first sale creates its entry with both counts at zero.
    auto& [sales, total] = _sales[station];
    ++sales;
    total += bills;
}

void PacingReport::Frame(double time, double frameSeconds, int balance, bool idle) {
    // A frame belongs to the minute its middle falls in: game time summed from frames runs a hair
    // past a whole minute, and the last frame of a run of whole minutes would open a minute of its own.
    const auto minute = static_cast<std::size_t>(std::max(0.0, time - 0.5 * frameSeconds) / 60.0);
    // Minutes skipped by a long frame are created too, holding the current balance and no income,
    // so the list has no holes.
    if (_minutes.size() <= minute) _minutes.resize(minute + 1, Minute{balance, 0, 0, 0.0});
    Minute& m = _minutes[minute];
    // The first frame has nothing to compare with, so a starting balance is not counted as income.
    // Later only the net change of a frame is seen: earning 50 and paying 20 within one frame
    // counts as 30 income and no spending.
    if (_lastBalance) {
        const long long change = static_cast<long long>(balance) - *_lastBalance;
        (change > 0 ? m.income : m.spent) += std::llabs(change);
    }
    _lastBalance = balance;
    // Overwritten each frame, which leaves the minute's closing balance.
    m.balance = balance;
    if (idle) {
        m.deadSeconds += frameSeconds;
        _deadSeconds += frameSeconds;
    }
    _end = time;
}

void PacingReport::Finish(double time, int balance, bool leftToBuy) {
    _end = time;
    _endBalance = balance;
    _leftToBuy = leftToBuy;
}

std::optional<double> PacingReport::TutorialReached(const std::string& tutorial,
                                                    const std::string& step) const {
    // The text must match what TutorialStep joined, separator included; the earliest match wins.
    const std::string what = tutorial + ": " + step;
    for (const auto& m : _tutorial)
        if (m.what == what) return m.time;
    return std::nullopt;
}

std::optional<double> PacingReport::LevelOpenedAt(int level) const {
    auto it = _levels.find(level);
    return it == _levels.end() ? std::nullopt : std::optional<double>(it->second);
}

// Relies on purchases being stored in time order, and counts the wait from 0 to the first.
// Purchases at 10 and 50 s in a run ending at 120 s give 40, or 70 if something was still left to
// buy, as the tail then counts as waiting.
double PacingReport::LongestGap() const {
    double last = 0.0, longest = 0.0;
    for (const auto& p : _purchases) {
        longest = std::max(longest, p.time - last);
        last = p.time;
    }
    return _leftToBuy ? std::max(longest, _end - last) : longest;
}

nlohmann::ordered_json PacingReport::Json() const {
    nlohmann::ordered_json out;
    out["seconds"] = Centis(_end);
    out["balance"] = _endBalance;

    // ordered_json keeps its members in a vector, so adding a key can move the earlier ones. Each
    // section is therefore filled through its reference before the next key is added to the same
    // object.
    auto& purchases = out["purchases"] = nlohmann::ordered_json::array();
    for (const auto& p : _purchases) {
        nlohmann::ordered_json entry{{"time", Centis(p.time)}, {"zone", p.zone}, {"path", p.path}};
        // Null for a zone that stands in no numbered level; for an upgrade this is the upgrade's
        // own level.
        entry["level"] = p.level ? nlohmann::ordered_json(*p.level) : nlohmann::ordered_json(nullptr);
        entry["price"] = p.price;
        entry["balanceBefore"] = p.balanceBefore;
        purchases.push_back(std::move(entry));
    }
    auto& tutorial = out["tutorialSteps"] = nlohmann::ordered_json::array();
    for (const auto& m : _tutorial) tutorial.push_back({{"time", Centis(m.time)}, {"step", m.what}});
    auto& levels = out["levelsOpened"] = nlohmann::ordered_json::array();
    for (const auto& [level, time] : _levels) levels.push_back({{"level", level}, {"time", Centis(time)}});

    auto& minutes = out["minutes"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < _minutes.size(); ++i) {
        const Minute& m = _minutes[i];
        // Minutes are numbered from 1 in the file.
        minutes.push_back({{"minute", i + 1},
                           {"balance", m.balance},
                           {"income", m.income},
                           {"spent", m.spent},
                           {"deadSeconds", Centis(m.deadSeconds)}});
    }
    auto& served = out["prisonersServed"];
    long long sales = 0;
    auto& stations = served["byStation"] = nlohmann::ordered_json::object();
    for (const auto& [station, counts] : _sales) {
        stations[station] = {{"sales", counts.first}, {"bills", counts.second}};
        sales += counts.first;
    }
    served["sales"] = sales;
    served["leftThePrison"] = _prisonersLeft;

    auto& summary = out["summary"];
    auto orNull = [](std::optional<double> t) {
        return t ? nlohmann::ordered_json(Centis(*t)) : nlohmann::ordered_json(nullptr);
    };
    summary["firstTutorialCompleted"] = orNull(TutorialReached("first", "finished"));
    summary["globalTutorialCompleted"] = orNull(TutorialReached("global", "finished"));
    summary["levelsOpen"] = _levels.size();
    std::optional<double> allOpen;
    // The moment all levels are open is the latest of their opening times; with fewer levels it
    // stays null.
    if (_levels.size() >= AllLevels)
        for (const auto& [level, time] : _levels) allOpen = std::max(allOpen.value_or(0.0), time);
    summary["allLevelsOpen"] = orNull(allOpen);
    summary["purchases"] = _purchases.size();
    summary["leftToBuy"] = _leftToBuy;
    summary["longestGapBetweenPurchases"] = Centis(LongestGap());
    summary["deadSeconds"] = Centis(_deadSeconds);
    // A share to three decimals: 30 dead seconds in 240 give 0.125. A run of zero length gives 0
    // instead of dividing by zero.
    summary["deadShare"] = _end > 0.0 ? std::round(_deadSeconds / _end * 1000.0) / 1000.0 : 0.0;
    return out;
}

}  // namespace Autoplay
