/*
 * Builds a small world in which a test sale travels the real path: the store raises its event, the
 * spawner drops pooled bills on the pile, and the pile pays the player who steps into its trigger
 * volume. The constructor only wires the settings, so a test must call world.Start() before it
 * sells or walks. Members are built in declaration order, and later ones use earlier ones, so
 * reordering them can break construction.
 */
#pragma once
// A money pile at the origin fed by a spawner that answers a test sale point's `Sold`, and the player's
// body (money holder and PlayerCollision) that walks on and off the pile.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Prisoners/Store.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/TriggerFixture.h"

namespace TestSupport {

/// A sale point that sells when the test says so.
class TestStore : public Store {
public:
    // Sells through the store's own event, so the test also covers the spawner's subscription and
    // not just its handler.
    void Sell(int count) { OnSold(count); }
};

struct MoneyFixture {
    static constexpr int Reward = 10;

    Engine::TestWorld world;
    Engine::SceneObject& templates = world.CreateObject("Templates");
    // MakeTemplate uses both world and templates, so this must stay below them.
    Money& moneyTemplate = MakeTemplate();
    Engine::SceneObject& pileObject = world.CreateObject("Pile");
    MoneyConteiner& pile = *pileObject.AddComponent<MoneyConteiner>();
    TestStore& store = world.Make<TestStore>("Store");
    Engine::SceneObject& spawnerObject = world.CreateObject("Spawner");
    MoneySpawner& spawner = *spawnerObject.AddComponent<MoneySpawner>();
    std::vector<Engine::SceneNode*> points;
    Engine::SceneObject& player =
        MakeBody<Brenvik::IdleGame::SoftCurrencyHolder, Brenvik::IdleGame::PlayerCollision>(world, "Player");
    Brenvik::IdleGame::SoftCurrencyHolder& balance =
        *player.GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>();
    int spawned = 0;
    // The callback holds this fixture's address, so a fixture must not be copied or moved. Being
    // declared after world, the subscription is also released before the world is torn down.
    Engine::Subscription spawnedCount = spawner.MoneySpawned.Subscribe([this] { ++spawned; });

    explicit MoneyFixture(int maxCount = 5, int pointCount = 3, float cooldawn = 0.5f) {
        auto* volume = pileObject.AddComponent<Engine::Volume>();
        volume->SetSize({2, 2, 2});
        // A trigger reports the player's body without blocking it, so the player can stand inside
        // the pile.
        volume->SetTrigger(true);
        SetSetting(pile, "_cooldawn", cooldawn);
        for (int i = 0; i < pointCount; ++i) {
            auto& point = world.CreateObject("Point" + std::to_string(i), &pileObject.Node());
            // Three points lie at x = -0.6, 0 and 0.6, above the pile's origin so that bills fall.
            // A fourth would be at 1.2, past the volume's edge at 1.
            point.Node().SetLocalPosition({-0.6f + 0.6f * static_cast<float>(i), 0.8f, 0.0f});
            points.push_back(&point.Node());
        }
        // The cast hands over the base pointer type, Store*, instead of TestStore*.
        SetSetting(spawner, "_store", static_cast<Store*>(&store));
        SetSetting(spawner, "_moneyTemplate", &moneyTemplate);
        SetSetting(spawner, "_points", points);
        SetSetting(spawner, "_maxCount", maxCount);
        SetSetting(spawner, "_moneyConteiner", &pileObject.Node());
    }

    /// The spawner's bills lying uncollected on the pile.
    int Lying() const {
        // Leaves out bills in flight, which are still active but already collected. With two lying
        // and one flying this gives 2, where Active() gives 3.
        int n = 0;
        for (const auto& bill : spawner.Bills())
            if (bill->Object().ActiveSelf() && !bill->IsCollected()) ++n;
        return n;
    }
    int Active() const {
        int n = 0;
        for (const auto& bill : spawner.Bills()) n += bill->Object().ActiveSelf() ? 1 : 0;
        return n;
    }

private:
    Money& MakeTemplate() {
        // The parent is switched off before the bill exists, so the template never takes part in
        // the world while its own switch stays on.
        templates.SetActive(false);
        auto& bill = world.CreateObject("Bill", &templates.Node());
        bill.AddComponent<Engine::Volume>()->SetSize({0.4f, 0.05f, 0.2f});
        bill.AddComponent<Engine::RigidBody>();
        auto* money = bill.AddComponent<Money>();
        SetSetting(*money, "_reward", Reward);
        return *money;
    }
};

}  // namespace TestSupport
