#pragma once
// The watcher of the starting money pile: tells once when the player has taken its last bill.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

/// Sits on the pile's node, whose bills are its children. Every `CheckCooldown` seconds it looks
/// whether a bill is left; the first time none is, it raises `MoneyPullEmpty` and stops looking.
class TutorialMoney : public Engine::Component {
public:
    static constexpr const char* TypeName = "TutorialMoney";
    static constexpr float CheckCooldown = 0.5f;

    /// The pile has no bill left (raised once).
    Engine::Event<> MoneyPullEmpty;

    void Start() override;
    /// Bills still lying on the pile. The pile's other children (its pad, its trigger) are not bills.
    int BillsLeft() const;

private:
    Engine::Task Check();

    Engine::TaskHandle _check;
};
