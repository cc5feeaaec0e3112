#pragma once
// One thing the autoplayer sets out to do: walk to a place and stay there until the thing is done.
#include <functional>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

namespace Autoplay {

struct Goal {
    /// What the goal is for, as the report counts it.
    enum class Kind { Tutorial, Buy, Upgrade, Shower, Cell, Stock, Fetch, Collect, Idle };

    Goal(Kind kind, std::string name, glm::vec3 where) : kind(kind), name(std::move(name)), where(where) {}

    Kind kind;
    /// Who or what it is for ("/Prison/Level1/Zones/Shower"), for the log and the report.
    std::string name;
    /// Where to stand (world position; only x and z count).
    glm::vec3 where{0.0f};
    /// Whether there is anywhere to walk; an idle goal stays put.
    bool walk = true;
    /// The goal is over (asked every frame once the player is there, and before).
    std::function<bool()> done;
    /// Given up after this many seconds.
    double patience = 20.0;

    static const char* KindName(Kind kind);
};

}  // namespace Autoplay
