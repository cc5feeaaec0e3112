/*
 * Plays a build-up animation each time the object is enabled. The node is shrunk to nothing and
 * put at a set height, then a sequence grows it and brings it down to height zero. A separate
 * delayed call adds the dust, so its delay has to be tuned by hand against the two durations.
 */
#include "Game/Prisoners/Construction.h"

#include "Engine/Core/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"

void Construction::Reflect(Engine::Reflector& r) {
    r.Field("_yOnEnablePosition", _yOnEnablePosition, Engine::Range::Coordinate(1000));
    r.Field("_doScaleAfterEnable", _doScaleAfterEnable, Engine::Range::Size(100));
    r.Field("_scaleDuration", _scaleDuration, Engine::Range::Duration(60));
    r.Field("_backToGroundDuration", _backToGroundDuration, Engine::Range::Duration(60));
    r.Field("_timeToVFXSpawn", _timeToVFXSpawn, Engine::Range::Duration(60));
    r.Field("_particleSystem", _particleSystem);
}

void Construction::OnEnable() {
    Engine::SceneNode& node = Node();
    node.SetLocalScale(glm::vec3(0.0f));
    glm::vec3 at = node.Position();
    at.y = _yOnEnablePosition;
    node.SetPosition(at);
    Engine::Sequence appear(GetScene());
    appear
        .Append(Engine::Tweens::Scale(node, _doScaleAfterEnable, _scaleDuration)
                    .SetEase(Engine::Ease::InOutFlash))
        .Append(Engine::Tweens::MoveY(node, 0.0f, _backToGroundDuration).SetEase(Engine::Ease::InOutFlash))
        .Join(Engine::Tweens::Scale(node, glm::vec3(1.0f), _backToGroundDuration)
                  .SetEase(Engine::Ease::InOutFlash));
    // With the defaults the growth ends at 1.0 s and the drop at 1.2 s, so dust at 1.1 s appears
    // halfway through the drop.
    Invoke(_timeToVFXSpawn, [this] { SpawnDust(); });
}

void Construction::SpawnDust() {
    const Engine::ParticleEffect* dust = _particleSystem.Get();
    if (dust == nullptr) return;
    Engine::SceneObject& copy = GetScene().Instantiate(dust->Object(), &Node());
    _instantiatedParticleSystem = copy.GetComponent<Engine::ParticleEffect>();
    // Held as a reference and tested later, because the copy may be gone before its lifetime runs
    // out.
    Engine::Ref<Engine::SceneObject> made = &copy;
    Engine::Scene* scene = &GetScene();
    Invoke(DustLifetime, [scene, made] {
        if (made) scene->Destroy(*made);
    });
}
