#pragma once
// A small world for the ad layer's tests: the publisher SDK stand-in in a chosen mode, the player's
// money holder on an object named "Player", and readers for what the SDK was asked and logged.
#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Engine/Core/Reflect.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "Platform/DebugLog.h"
#include "Platform/PublisherSdk.h"

namespace TestSupport {

struct AdsFixture : ::testing::Test {
    Engine::TestWorld world;
    Platform::PublisherSdk& sdk = world.GetWorld().Service<Platform::PublisherSdk>();
    Platform::DebugLog& log = world.GetWorld().Service<Platform::DebugLog>();

    AdsFixture() { log.SetSink(nullptr); }

    Brenvik::IdleGame::SoftCurrencyHolder& MakePlayer() {
        return world.Make<Brenvik::IdleGame::SoftCurrencyHolder>("Player");
    }
    /// How many requests so far begin with `prefix` ("show rewarded video").
    int Requests(std::string_view prefix) const {
        return static_cast<int>(
            std::count_if(sdk.Requests().begin(), sdk.Requests().end(),
                          [prefix](const std::string& r) { return r.starts_with(prefix); }));
    }
    int LogLines(std::string_view part) const {
        return static_cast<int>(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [part](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

/// Sets an enumeration setting by its number, as a scene file does.
inline void SetEnumSetting(Engine::Component& component, std::string_view name, int value) {
    struct Finder : Engine::Reflector {
        std::string_view name;
        int value;
        bool found = false;
        void Visit(std::string_view field, Engine::FieldRef ref) override {
            if (auto* e = std::get_if<Engine::EnumField>(&ref.value); e && field == name) {
                e->set(value);
                found = true;
            }
        }
    } finder;
    finder.name = name;
    finder.value = value;
    component.Reflect(finder);
    if (!finder.found) throw std::invalid_argument("no enumeration setting " + std::string(name));
}

}  // namespace TestSupport
