#pragma once
// A money pile: the player's body touching its volume collects every bill lying on it.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Volume;
}
namespace Brenvik::IdleGame {
class SoftCurrencyHolder;
}

class Money;

/// On the pile's node, which carries the trigger volume the player's body walks into. While the
/// player stays, it sweeps its bills every `_cooldawn` seconds: each lying bill pays its reward into
/// the player's balance and flies into the player. A bill already paid (in flight, or back in its
/// spawner's pool) is neither paid nor sent again, so each reward reaches the balance exactly once.
///
/// The bills are the children of the pile's node that carry a `Money`, listed afresh at each sweep,
/// so bills a spawner makes later (its object switched on after the scene started) are found too.
class MoneyConteiner : public Engine::Component {
public:
    static constexpr const char* TypeName = "MoneyConteiner";

    void Reflect(Engine::Reflector& r) override;

    /// Starts sweeping into `playerBalance`, the bills flying to `target`; the sweeps go on while the
    /// working flag is set. A sweep already running for an earlier entry is replaced.
    void GetMoney(Brenvik::IdleGame::SoftCurrencyHolder& playerBalance, Engine::SceneNode& target);
    void ChangeWorking(bool value) { _isWorking = value; }
    bool IsWorking() const { return _isWorking; }

    /// The bills under the pile's node, in child order.
    std::vector<Money*> Bills() const;
    /// Whether a bill lies on the pile; stops at the first, without gathering the bills.
    bool HoldsLyingBill() const;

    /// The player's body (carrying `PlayerCollision` and its money holder) entering or leaving.
    void OnVolumeEnter(Engine::Volume& other) override;
    void OnVolumeExit(Engine::Volume& other) override;
    void OnDisable() override;

private:
    Engine::Task Collect(Engine::Ref<Brenvik::IdleGame::SoftCurrencyHolder> balance,
                         Engine::Ref<Engine::SceneNode> target);
    void Sweep(Brenvik::IdleGame::SoftCurrencyHolder& balance, Engine::SceneNode& target);
    bool PlayerStillInside() const;

    float _cooldawn = 0.5f;
    bool _isWorking = false;
    Engine::Ref<Engine::Volume> _player;
    Engine::TaskHandle _collecting;
};
