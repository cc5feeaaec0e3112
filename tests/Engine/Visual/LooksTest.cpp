/*
 * Covers three visual components through small scenes: typed animation parameters reached by name
 * or id, per-renderer copies of a shared material, and the playing time of particle effects. The
 * renderer and particle tests have no scene file to load, so they fill the private settings
 * through Reflect and a FieldCollector, as a loader would. The particle settings are written
 * before the world starts, because playing begins there.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Visual/AnimationController.h"
#include "Engine/Visual/MeshRenderer.h"
#include "Engine/Visual/ParticleEffect.h"

using namespace Engine;

namespace {

TEST(AnimationControllerTest, ParametersByNameOrIdKeepTheirKind) {
    TestWorld world;
    auto& anim = world.Make<AnimationController>("Body");
    const int speed = AnimationController::IdOf("Speed");
    EXPECT_EQ(speed, AnimationController::IdOf("Speed"));
    EXPECT_NE(speed, AnimationController::IdOf("IsMoving"));

    anim.SetFloat(speed, 0.7f);
    EXPECT_FLOAT_EQ(anim.GetFloat("Speed"), 0.7f);
    anim.SetBool("IsOpened", true);
    EXPECT_TRUE(anim.GetBool(AnimationController::IdOf("IsOpened")));
    EXPECT_FALSE(anim.GetBool("IsMoving"));      // never set
    EXPECT_EQ(anim.GetFloat("IsOpened"), 0.0f);  // not a float
    // "Speed" already holds a float, so writing a bool under the same id throws instead of
    // changing the kind; the float written next still works.
    EXPECT_THROW(anim.SetBool("Speed", true), InvalidOperationError);
    // An id alone carries no text, so the name stays empty until the first call that passes the
    // string itself.
    EXPECT_EQ(anim.ParameterOf(speed)->name, "");  // set by id only so far
    anim.SetFloat("Speed", 0.8f);
    EXPECT_EQ(anim.ParameterOf(speed)->name, "Speed");
    EXPECT_FLOAT_EQ(anim.GetFloat(speed), 0.8f);

    anim.SetTrigger("Wave");
    EXPECT_TRUE(anim.IsTriggerSet("Wave"));
    // Consuming reads and clears the trigger in one call, so the second attempt returns false.
    EXPECT_TRUE(anim.ConsumeTrigger(AnimationController::IdOf("Wave")));
    EXPECT_FALSE(anim.ConsumeTrigger(AnimationController::IdOf("Wave")));
}

TEST(MeshRendererTest, EachRendererChangesOnlyItsOwnMaterialCopies) {
    TestWorld world;
    Material belt;
    belt.name = "Belt";
    belt.mainTexture = "belt.png";
    auto& a = world.Make<MeshRenderer>("PrinterA");
    auto& b = world.Make<MeshRenderer>("PrinterB");
    // Both renderers get a pointer to the same `belt`, so a write that reached the shared material
    // would show up in `b` or in `belt` below.
    for (auto* r : {&a, &b}) {
        FieldCollector fields;
        r->Reflect(fields);
        // Relies on the material list being the last field that Reflect reports; the list has to
        // be resized before element 0 can be set.
        auto& list = std::get<ListField>(fields.fields.back().second.value);  // "_materials"
        list.resize(1);
        std::get<AssetField>(list.element(0).value).set(&belt);
    }
    a.MaterialAt(0).mainTextureOffset += glm::vec2(0, 0.1f);
    EXPECT_EQ(a.MaterialAt(0).mainTextureOffset, glm::vec2(0, 0.1f));
    EXPECT_EQ(b.MaterialAt(0).mainTextureOffset, glm::vec2(0, 0));
    EXPECT_EQ(belt.mainTextureOffset, glm::vec2(0, 0));
    EXPECT_THROW(a.MaterialAt(1), ArgumentOutOfRangeError);
    Material unlocked;
    unlocked.name = "Unlocked";
    a.SetAllMaterials(unlocked);
    EXPECT_EQ(a.MaterialAt(0).name, "Unlocked");
}

TEST(ParticleEffectTest, AOneShotStopsAfterItsDurationAndALoopRunsUntilStopped) {
    TestWorld world;
    auto& burst = world.Make<ParticleEffect>("Burst");
    auto& sparkle = world.Make<ParticleEffect>("Sparkle");
    FieldCollector fields;
    burst.Reflect(fields);
    // Only `burst` is changed; `sparkle` keeps its defaults, which the checks below expect to
    // loop.
    for (auto& [n, v] : fields.fields) {
        if (n == "_loop") *std::get<bool*>(v.value) = false;
        if (n == "_duration") *std::get<float*>(v.value) = 0.5f;
    }
    world.Start();
    EXPECT_TRUE(burst.IsPlaying());  // plays on awake
    world.StepSeconds(0.6);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(sparkle.IsPlaying());
    // Switching the object off ends playing, and switching it on starts it again without a call to
    // Play.
    sparkle.Object().SetActive(false);
    EXPECT_FALSE(sparkle.IsPlaying());
    sparkle.Object().SetActive(true);
    EXPECT_TRUE(sparkle.IsPlaying());
    sparkle.Stop();
    EXPECT_FALSE(sparkle.IsPlaying());
    // Played again after stopping, each counts its time and the one-shot stops again.
    sparkle.Play();
    burst.Play();
    world.StepFrames(3);
    // `sparkle` had already run for over 0.6 seconds, so exactly three frames of time shows that
    // Play counts from zero again.
    EXPECT_FLOAT_EQ(sparkle.PlayTime(), 3 * world.GetTime().DeltaTime());
    EXPECT_TRUE(burst.IsPlaying());
    world.StepSeconds(0.6);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(sparkle.IsPlaying());
}

}  // namespace
