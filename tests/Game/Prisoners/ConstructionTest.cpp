/*
 * Shows one machine twice in a test world and samples its scale, height and dust at chosen moments
 * of the drop-in. The dust prefab is kept inactive, and the machine is hidden before the component
 * is added, so the first showing comes after the world has started.
 */
#include "Game/Prisoners/Construction.h"

#include <gtest/gtest.h>

#include "Engine/Testing/TestWorld.h"
#include "IdleGame/SetSetting.h"

namespace {

TEST(ConstructionTest, AMachineDropsInGrowsPastItsSizeSettlesAndRaisesDustEachTimeItShowsUp) {
    Engine::TestWorld world;
    auto& dust = world.Make<Engine::ParticleEffect>("Dust");
    dust.Object().SetActive(false);
    Engine::SceneObject& machine = world.CreateObject("Machine");
    machine.Node().SetPosition({3, 0, 4});
    machine.SetActive(false);
    auto& construction = *machine.AddComponent<Construction>();
    TestSupport::SetSetting(construction, "_particleSystem", &dust);
    world.Start();

    machine.SetActive(true);
    // No step has run yet, so the start pose must be set on activation itself: scale zero, one
    // unit above the resting height of 0.
    EXPECT_EQ(machine.Node().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(machine.Node().Position(), glm::vec3(3, 1, 4));
    world.StepSeconds(0.99);
    EXPECT_GT(machine.Node().LocalScale().x, 1.0f);
    world.StepSeconds(0.25);
    EXPECT_NEAR(machine.Node().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(machine.Node().Position().y, 0.0f, 1e-4f);
    Engine::Ref<Engine::ParticleEffect> first = construction.InstantiatedParticleSystem();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Node().Parent(), &machine.Node());
    world.StepSeconds(2.1);
    // The reference empties by itself once the dust instance is gone, about 3.3 seconds after the
    // showing (0.99 + 0.25 + 2.1).
    EXPECT_FALSE(first);

    machine.SetActive(false);
    machine.SetActive(true);
    world.StepSeconds(1.2);
    EXPECT_TRUE(construction.InstantiatedParticleSystem());
}

}  // namespace
