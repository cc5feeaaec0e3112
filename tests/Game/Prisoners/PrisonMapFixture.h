#pragma once
// The shipped prison map on a prepared store: the first tutorial done and the stations of levels 1
// and 2 bought, so the bus brings prisoners onto the whole road at once. Carriers are scripted: the
// player walks with the joystick, shelves are stocked as a carrier unloading there would.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneNode.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Guidance/CameraSwitcher.h"
#include "Game/Player/PlayerFixture.h"
#include "Game/Prisoners/Bus.h"
#include "Game/Prisoners/PrisonersConteiner.h"
#include "Game/Prisoners/QueueHandler.h"
#include "Game/Prisoners/Shop.h"
#include "Game/Prisoners/StartPool.h"
#include "GameComponents.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "PipelineAudit.h"

namespace TestSupport {

struct PrisonMapFixture : ::testing::Test {
    static constexpr const char* Stations1 = "/Prison/Level1/Stations/";
    static constexpr const char* Stations2 = "/Prison/Level2/Stations/";
    /// Every zone of levels 1 and 2 (the gate to level 2 included); hidden ones replay nothing.
    virtual std::vector<std::string> BoughtZones() const {
        return {"Shower",  "UniformCounter", "ShowerCubicle2",  "UniformCounter2", "Level2Gate",
                "Canteen", "Kitchen2",       "CanteenCounter2", "CanteenTables",   "CanteenTv"};
    }
    /// The highest level the player may walk.
    virtual int OpenLevel() const { return 2; }

    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    std::unique_ptr<Engine::TestWorld> world;
    int items = 0;

    void SetUp() override {
        const std::string paid = R"({"_dynamicCost":{"_currentCost":0,"_currentPercent":1}})";
        for (const std::string& zone : BoughtZones()) store->SetString("BuyZone/" + zone, paid);
        // Levels 1 to OpenLevel() walkable (areas 1 and up), the first tutorial finished.
        const int areas = (1 << (OpenLevel() + 1)) - 2;
        store->SetString("PlayerSaves",
                         R"({"_stats":{"_speed":5,"_capacity":5,"_areaMask":)" + std::to_string(areas) +
                             R"(,"_currentLevel":)" + std::to_string(OpenLevel()) +
                             R"(,"_capacityLevel":0,"_speedLevel":0,"_isTutorialCompleted":true}})");
        world = std::make_unique<Engine::TestWorld>(0, store);
        const auto file = std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
        const auto result = MakeGameSceneLoader().LoadFile(world->GetScene(), file);
        ASSERT_TRUE(result.Ok()) << result.Message();
        world->StepFrames(1);
        // The map-wide tutorial's restart pans the camera and holds the joystick for a few seconds;
        // these tests walk the player at once.
        Object("/CameraRig/Switcher").SetActive(false);
        Get<Engine::Joystick>("/Joystick").SetEnabled(true);
    }

    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* object = world->GetScene().Find(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::logic_error(path + " has no such component");
        return *component;
    }
    Bus& TheBus() { return Get<Bus>(std::string(Stations1) + "Bus"); }
    PrisonersConteiner& Pool() { return Get<PrisonersConteiner>(std::string(Stations1) + "PrisonerPool"); }
    StartPool& Start() { return Get<StartPool>(std::string(Stations1) + "StartPool"); }

    /// The player walks there with the joystick and lets go.
    bool WalkTo(const std::string& path, double seconds = 20.0) {
        return TestSupport::WalkTo(*world, Get<Engine::Joystick>("/Joystick"), Object("/Player").Node(),
                                   Object(path).Node().Position(), seconds, 0.3f);
    }
    /// Fills a shop's shelf up, as a carrier unloading there does.
    void Stock(Shop& shop) {
        Brenvik::IdleGame::StackPresenter& shelf = *shop.GetStackPresenter();
        const int layer = LayerOf(shelf);
        while (shelf.Count() < shelf.Capacity()) {
            Engine::SceneObject& object = world->CreateObject("Item" + std::to_string(items++));
            object.SetActive(false);
            auto& item = *object.AddComponent<Brenvik::IdleGame::StackableObjectPresenter>();
            TestSupport::SetSetting(item, "_layer", layer);
            object.SetActive(true);
            shelf.AddToStackWithoutView(item.Stackable());
        }
    }
    static int LayerOf(const Brenvik::IdleGame::StackPresenter& shelf) {
        for (int layer = 0; layer < 32; ++layer)
            if (shelf.StackableTypes().ContainsLayer(layer)) return layer;
        throw std::logic_error("a shelf that takes no layer");
    }
    std::vector<Shop*> OpenShops() {
        std::vector<Shop*> open;
        for (Shop* shop : world->GetScene().FindComponents<Shop>(true))
            if (shop->Object().ActiveInHierarchy()) open.push_back(shop);
        return open;
    }
    /// The no-loss rule over every queue of the map and every prisoner of the pool.
    PipelineAudit Audit() {
        PipelineAudit audit;
        for (QueueHandler* queue : world->GetScene().FindComponents<QueueHandler>(true))
            audit.queues.push_back(queue);
        for (const auto& prisoner : Pool().All()) audit.prisoners.push_back(prisoner.Get());
        return audit;
    }
};

}  // namespace TestSupport
