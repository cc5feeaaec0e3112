// "buyZones": every buy zone of the scene, shown or hidden, in scene order.
#include <charconv>
#include <optional>
#include <string_view>

#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/LevelBuyZone.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {
namespace {

using Brenvik::IdleGame::BuyZonePresenter;

/// N of an object named "LevelN".
std::optional<int> LevelNumberOf(std::string_view name) {
    constexpr std::string_view Prefix = "Level";
    if (!name.starts_with(Prefix) || name.size() == Prefix.size()) return std::nullopt;
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + Prefix.size(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// The map level a zone stands in: a level zone knows it; any other zone is in the level whose
/// "LevelN" object holds it.
nlohmann::ordered_json LevelOf(const BuyZonePresenter& zone) {
    if (const auto* levelZone = dynamic_cast<const Brenvik::IdleGame::LevelBuyZone*>(&zone))
        return levelZone->BuyZoneLevelLocated();
    for (const Engine::SceneNode* node = &zone.Node(); node; node = node->Parent())
        if (auto number = LevelNumberOf(node->Object().Name())) return *number;
    return nullptr;
}

nlohmann::ordered_json ZoneEntry(const BuyZonePresenter& zone) {
    const auto* record = zone.Record();
    nlohmann::ordered_json entry;
    entry["key"] = zone.GUID();
    entry["level"] = LevelOf(zone);
    entry["price"] = zone.TotalCost();
    // A zone never switched on has read no record yet: nothing of its price is paid as far as it knows.
    entry["remaining"] = record ? record->CurrentCost() : zone.TotalCost();
    entry["unlocked"] = zone.IsUnlocked();
    entry["active"] = zone.Object().ActiveInHierarchy();
    return entry;
}

}  // namespace

nlohmann::ordered_json BuyZonesSection(const Context& context) {
    nlohmann::ordered_json zones = nlohmann::ordered_json::array();
    for (const auto* zone : context.world.ActiveScene().FindComponents<BuyZonePresenter>(true))
        zones.push_back(ZoneEntry(*zone));
    return zones;
}

}  // namespace Gaolkeeper::StateDump
