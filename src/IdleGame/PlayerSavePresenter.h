#pragma once
// Keeps the player's record: reads it before the first frame, applies speed, capacity and walkable
// area to the player, and writes every upgrade, level purchase and the end of the first tutorial.
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/GUIDComponent.h"
#include "IdleGame/Model/PlayerSaves.h"
#include "IdleGame/StartOrder.h"

namespace Engine {
class NavAgent;
}

namespace Brenvik::IdleGame {

class SoftCurrencyHolder;
class StackPresenter;

/// The player's save presenter. At load, values the record does not hold yet (0) are taken from the
/// scene (the agent's area mask and speed, the stack's capacity) and reach the store with the next
/// write; nothing is written at load.
class PlayerSavePresenter : public GUIDComponent {
public:
    static constexpr const char* TypeName = "PlayerSavePresenter";
    static constexpr int ExecutionOrder = StartOrder::PlayerRecord;

    /// The record has been read and applied.
    Engine::Event<> Loaded;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void Start() override;

    /// The player's balance.
    int Money() const;
    int SpeedLevel() const { return _playerSaves ? _playerSaves->SpeedLevel() : 0; }
    int CapacityLevel() const { return _playerSaves ? _playerSaves->CapacityLevel() : 0; }
    bool IsTutorialCompleted() const { return _playerSaves && _playerSaves->IsTutorialCompleted(); }
    /// The map level the player is in (1 after load when never set).
    int CurrentLevel() const { return _playerSaves ? _playerSaves->CurrentLevel() : 0; }

    /// The first tutorial is over; written at once.
    void SetTutorialComplete();
    /// A level's zone was bought. Only the purchase of the player's current level counts: the area
    /// mask becomes `maskId` (it replaces the old one) and the level goes up by one; a replayed
    /// purchase of an earlier level changes nothing.
    void OnLevelUnlocked(int maskId, int levelNumber);
    /// The upgrades shop sold a speed level: applied, paid, written.
    void OnSpeedUpgraded(int level, float value, int price);
    /// The upgrades shop sold a capacity level: applied, paid, written.
    void OnCapacityUpgraded(int level, int value, int price);

private:
    void ApplyAreaMask();
    void ApplyCapacity();
    void ApplySpeed();
    void Spend(int price);

    Engine::Ref<StackPresenter> _stackPresenter;
    Engine::Ref<Engine::NavAgent> _playerAgent;
    Engine::Ref<SoftCurrencyHolder> _softCurrencyHolder;
    std::unique_ptr<Model::PlayerSaves> _playerSaves;
};

}  // namespace Brenvik::IdleGame
