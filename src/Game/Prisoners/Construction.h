#pragma once
// The building animation of a machine that shows up when it is bought: it drops in from above,
// grows past its size, settles on the ground, and raises a cloud of dust.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Visual/ParticleEffect.h"

/// Replayed on every enabling. The base of `Printer`, `ShopModel` and `Washer`.
class Construction : public Engine::Component {
public:
    static constexpr const char* TypeName = "Construction";
    /// How long a dust cloud stays before it is destroyed.
    static constexpr float DustLifetime = 2.0f;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    Engine::ParticleEffect* InstantiatedParticleSystem() const { return _instantiatedParticleSystem.Get(); }

private:
    void SpawnDust();

    float _yOnEnablePosition = 1.0f;
    glm::vec3 _doScaleAfterEnable{1.1f, 1.1f, 1.1f};
    float _scaleDuration = 1.0f;
    float _backToGroundDuration = 0.2f;
    float _timeToVFXSpawn = 1.1f;
    Engine::Ref<Engine::ParticleEffect> _particleSystem;
    Engine::Ref<Engine::ParticleEffect> _instantiatedParticleSystem;
};
