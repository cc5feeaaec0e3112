#pragma once
// A map level with its buy zones made in code: zones are bought with a forced unlock (the levels
// react to `Unlocked` alike however a zone got there), and a zone is hidden while inactive.
#include <string>
#include <vector>

#include "Engine/Testing/TestWorld.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/NormalBuyZonePresenter.h"
#include "IdleGame/RoomBuyZone.h"
#include "IdleGame/SetSetting.h"

namespace TestSupport {

using Brenvik::IdleGame::BuyZonePresenter;
using Brenvik::IdleGame::NormalBuyZonePresenter;

template <typename Level>
struct LevelFixture {
    Engine::TestWorld world;
    Level& level = world.Make<Level>("Level");
    std::vector<NormalBuyZonePresenter*> zones;

    /// Zones in reveal order: the first `shown` in view, then `hidden` hidden ones.
    LevelFixture(int shown, int hidden) {
        for (int i = 0; i < shown + hidden; ++i) {
            zones.push_back(&Zone<NormalBuyZonePresenter>("Zone" + std::to_string(i), i < shown));
            level.BuyZones.emplace_back(zones.back());
        }
    }
    template <typename Kind>
    Kind& Zone(const std::string& name, bool shown = true) {
        Kind& zone = world.Make<Kind>(name);
        SetSetting(zone, "_totalCost", 10);
        SetSetting(zone, "_guid", name);
        zone.Object().SetActive(shown);
        return zone;
    }
    Brenvik::IdleGame::RoomBuyZone& AddRoom() {
        auto& room = Zone<Brenvik::IdleGame::RoomBuyZone>("Room");
        level.Room = &room;
        return room;
    }
    Brenvik::IdleGame::LevelBuyZone& AddNextLevel(bool shown) {
        auto& next = Zone<Brenvik::IdleGame::LevelBuyZone>("NextLevel", shown);
        level.NextLevel = &next;
        return next;
    }
    void Start() {
        world.Start();
        world.StepFrames(1);
    }
    void Buy(int index) {
        zones.at(index)->Unlock();
        world.StepFrames(1);
    }
    /// Which zones are in view, as '1' and '0' in reveal order.
    std::string Shown() const {
        std::string out;
        for (const auto* zone : zones) out += zone->Object().ActiveSelf() ? '1' : '0';
        return out;
    }
};

}  // namespace TestSupport
