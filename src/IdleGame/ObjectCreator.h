#pragma once
// The item creator of a pickup point (the printer's tray, the laundry's shelf).
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/ItemCreator.h"
#include "IdleGame/ObjectTransferZone.h"

namespace Engine {
class TextField;
}

namespace Brenvik::IdleGame {

/// Makes a batch every `_timeBetweenSpawnItem` at `_spawnObjectPosition` into the pickup zone's
/// stack until its items fill it; then waits, Full, until the zone hands one out, and resumes with
/// a new period, hiding `_text` for good. A period of 0 or less (or not a number) switches the
/// creator off: it never makes a batch, rather than one every frame.
class ObjectCreator : public ItemCreator {
public:
    static constexpr const char* TypeName = "ObjectCreator";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void CreateItems(int count, Engine::SceneNode& transmittingObject) override;

private:
    void OnTimeOver();
    void OnTransfered();
    void StartPeriod();

    Engine::Ref<Engine::SceneNode> _spawnObjectPosition;
    Engine::Ref<ObjectTransferZone> _objectTransferZone;
    float _timeBetweenSpawnItem = 1.0f;
    Engine::Ref<Engine::TextField> _text;
    Engine::Subscription _transfered, _timeOver;
};

}  // namespace Brenvik::IdleGame
