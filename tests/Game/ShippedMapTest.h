#pragma once
// A test on the shipped prison map (scenes/MainScene_ITER_2.scene.json), loaded as the game loads
// it and run one frame, with lookups that fail loudly and a zone bought without payment.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"
#include "IdleGame/BuyZonePresenter.h"

namespace TestSupport {

struct ShippedMapTest : ::testing::Test {
    Engine::TestWorld world;
    Engine::Scene& scene = world.GetScene();

    void SetUp() override {
        const auto file = std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
        const auto result = MakeGameSceneLoader().LoadFile(scene, file);
        ASSERT_TRUE(result.Ok()) << result.Message();
        world.StepFrames(1);
    }
    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* object = scene.Find(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::logic_error("no such component at " + path);
        return *component;
    }
    /// The zone at `path` shown (as the levels and tutorials show a hidden one) and unlocked.
    Brenvik::IdleGame::BuyZonePresenter& Unlock(const std::string& path) {
        Object(path).SetActive(true);
        world.StepFrames(1);
        auto& zone = Get<Brenvik::IdleGame::BuyZonePresenter>(path);
        zone.Unlock();
        world.StepFrames(1);
        return zone;
    }
};

}  // namespace TestSupport
