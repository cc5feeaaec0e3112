// What the buy zones unlock: a shop with its factory, a copy of a template.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "IdleGame/UnlockableReference.h"
#include "IdleGame/UnlockableShopZone.h"

namespace {

using namespace Brenvik::IdleGame;

TEST(UnlockableShopZone, SwitchesTheShopOnAndReturnsIt) {
    Engine::TestWorld world;
    auto& zone = world.Make<UnlockableShopZone>("Zone");
    Engine::SceneObject& shop = world.CreateObject("Shop");
    // Switched off first, so that an active shop afterwards can only be the work of Unlock.
    shop.SetActive(false);
    TestSupport::SetSetting(zone, "_shopAndFactoryRoot", &shop);
    world.Start();
    // Gives back the shop itself, where the reference in the next test gives back a copy.
    EXPECT_EQ(zone.Unlock(zone.Node(), false, "zone"), &shop);
    EXPECT_TRUE(shop.ActiveSelf());
}

TEST(UnlockableReference, CopiesTheTemplateUnderTheZoneAndReportsTheCopysComponent) {
    Engine::TestWorld world;
    Engine::SceneObject& original = world.CreateObject("Assistant");
    // A first component of the same type, there as a decoy. The template setting points at the
    // second, so a plain lookup by type on the copy would report the wrong one.
    original.AddComponent<StackableObjectPresenter>();
    auto& presenter = *original.AddComponent<StackableObjectPresenter>();
    auto& reference = world.Make<UnlockableReference>("Reference");
    TestSupport::SetSetting(reference, "_template", &presenter);
    Engine::SceneObject& zone = world.CreateObject("Zone");
    world.Start();

    Engine::Component* reported = nullptr;
    std::string key;
    bool loaded = false;
    // Runs inside Unlock: the values it stores are checked right after the call, without a world
    // step.
    auto listening = reference.Unlocked.Subscribe([&](Engine::Component* c, bool onLoad, std::string guid) {
        reported = c;
        loaded = onLoad;
        key = std::move(guid);
    });
    Engine::SceneObject* copy = reference.Unlock(zone.Node(), true, "BuyZone/Assistant");
    // Stops the test on null, because the checks below dereference the copy.
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->Node().Parent(), &zone.Node());
    EXPECT_EQ(reported, copy->GetComponents<StackableObjectPresenter>().at(1))
        << "the second, as in the template";
    // The load flag and the key must reach the listener exactly as they were passed to Unlock.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(key, "BuyZone/Assistant");
}

}  // namespace
