/*
 * Compares every pair of level zones in a scene and reports each pair where the higher level's
 * mask lacks areas of the lower one.
 */
#include "IdleGame/LevelBuyZoneMasks.h"

#include <fmt/format.h>

#include "Engine/Core/Scene.h"
#include "Engine/SceneFile/SceneFileError.h"
#include "IdleGame/LevelBuyZone.h"

namespace Brenvik::IdleGame {

namespace {

// Lists the set bits from lowest to highest: a mask of 5 gives "0, 2".
std::string Bits(unsigned mask) {
    std::string out;
    for (int bit = 0; bit < 32; ++bit)
        if (mask & (1u << bit)) out += (out.empty() ? "" : ", ") + std::to_string(bit);
    return out;
}

}  // namespace

void CheckLevelBuyZoneMasks(const Engine::Scene& scene, Engine::SceneFileErrors& errors) {
    const auto zones = scene.FindComponents<LevelBuyZone>(true);
    for (const LevelBuyZone* higher : zones) {
        // As unsigned, the sign bit counts as area 31 like the other bits.
        const auto mask = static_cast<unsigned>(higher->NavMeshMaskId());
        for (const LevelBuyZone* lower : zones) {
            // Zones of equal level are not compared, which also skips the zone itself.
            if (lower->BuyZoneLevelLocated() >= higher->BuyZoneLevelLocated()) continue;
            // A lower mask of 7 against a higher one of 5 leaves 2, so area 1 is dropped.
            const unsigned dropped = static_cast<unsigned>(lower->NavMeshMaskId()) & ~mask;
            if (dropped == 0) continue;
            errors.Add(
                higher->Object().Path(), "LevelBuyZone._navMeshMaskId",
                fmt::format("mask {} drops area {} that {} (_buyZoneLevelLocated {}) opens; buying a level "
                            "replaces the player's mask, so each level's mask holds every lower level's areas",
                            higher->NavMeshMaskId(), Bits(dropped), lower->Object().Path(),
                            lower->BuyZoneLevelLocated()));
        }
    }
}

}  // namespace Brenvik::IdleGame
