#pragma once
// Opens the hiring panel and the upgrades panel while the player stands in their rooms.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Brenvik::IdleGame {
class Trigger;
}

class AssistantsShop;
class UpgradesShop;

/// Listens to the floor triggers of the hiring room and the upgrades room: the player walking in
/// shows the room's panel, walking out hides it; each room opens its shop guided until a speed step
/// is owned, and the upgrades room also asks for an interstitial ad. An assistant in a room opens
/// nothing. The hiring room's shop sits on the menu's own object (it runs while its panel is
/// closed); the panel's exit button closes the panel.
class RoomsMenu : public Engine::Component {
public:
    static constexpr const char* TypeName = "RoomsMenu";

    void Reflect(Engine::Reflector& r) override;
    /// Finds the assistants shop on its own object and the upgrades shop on the upgrades panel.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The floor triggers of the two rooms (null where the scene names none).
    Brenvik::IdleGame::Trigger* HiringTrigger() const { return _hrTrigger.Get(); }
    Brenvik::IdleGame::Trigger* UpgradesTrigger() const { return _upgradesTrigger.Get(); }
    /// The panels the rooms open.
    Engine::SceneObject* HiringPanel() const { return _hrPanel.Get(); }
    Engine::SceneObject* UpgradesPanel() const { return _upgradesPanel.Get(); }

private:
    /// Shows `panel` when the trigger's occupant is the player; says whether it did.
    static bool OpenForPlayer(const Brenvik::IdleGame::Trigger& trigger, Engine::SceneObject* panel);
    static void Close(bool& openedForPlayer, Engine::SceneObject* panel);

    Engine::Ref<Engine::SceneObject> _hrPanel;
    Engine::Ref<Engine::SceneObject> _upgradesPanel;
    Engine::Ref<Brenvik::IdleGame::Trigger> _hrTrigger;
    Engine::Ref<Brenvik::IdleGame::Trigger> _upgradesTrigger;
    Engine::Ref<AssistantsShop> _assistantsShop;
    Engine::Ref<UpgradesShop> _upgradesShop;
    // Whether the panel is open for the player: only the player's leaving closes it.
    bool _hrOpen = false;
    bool _upgradesOpen = false;
    Engine::Subscription _hrEnter, _hrExit, _hrClose, _upgradesEnter, _upgradesExit;
};
