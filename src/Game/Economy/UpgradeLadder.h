#pragma once
// The rules of one upgrade ladder: which step a press buys and what the price view shows.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Reflect.h"
#include "Game/Economy/Upgrade.h"

/// The steps of a ladder in the order the scene lists them (any order of levels). A ladder is
/// complete once the level bought reaches `maxLevel`.
class UpgradeLadder {
public:
    /// What a price view shows: the text to write and whether the cover is shown; an empty member
    /// leaves the view as it is.
    struct PriceView {
        std::optional<std::string> text;
        std::optional<bool> covered;
    };

    template <typename Step>
    UpgradeLadder(const std::vector<Engine::AssetPtr<Step>>& steps, int maxLevel) : _maxLevel(maxLevel) {
        for (const auto& step : steps)
            if (step) _steps.push_back(step.ptr);
    }

    /// The first step, in list order, of the next level whose value is above `currentValue` and whose
    /// price `balance` pays; none once the ladder is complete.
    const Upgrade* NextPurchase(int level, float currentValue, int balance) const;
    /// "满级" once complete. Else the walk in list order covers or uncovers by each step's price
    /// until it meets the next level, whose price it writes; with no step of the next level the
    /// text stays and the cover follows the last step.
    PriceView Refresh(int level, int balance) const;
    bool IsComplete(int level) const { return level >= _maxLevel; }

private:
    std::vector<const Upgrade*> _steps;
    int _maxLevel;
};
