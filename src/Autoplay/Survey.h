#pragma once
// What the autoplayer looks at in the scene: the player, its balance and the joystick, and every
// place a person would walk to (buy zones, money piles, pickups and shelves, the shower's floor,
// cell door buttons, the rooms, the tutorial's arrows), shown or not: the policy asks what shows
// when it decides. Also what the report listens to (stores, exits, shops). Only read, never changed.
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Joystick;
class SceneNode;
}  // namespace Engine
namespace Brenvik::IdleGame {
class BuyZonePresenter;
class ObjectConsumerZone;
class ObjectTransferZone;
class SoftCurrencyHolder;
class StackPresenter;
class TrashZone;
class Trigger;
}  // namespace Brenvik::IdleGame
class AssistantsShop;
class Cell;
class Distributor;
class FinishTrigger;
class Store;
class MoneyConteiner;
class RoomsMenu;
class ShowerQueueContainer;
class GlobalTutorial;
class Tutorial;
class UpgradesShop;

namespace Autoplay {

struct Survey {
    Engine::Ref<Brenvik::IdleGame::StackPresenter> player;
    Engine::Ref<Brenvik::IdleGame::SoftCurrencyHolder> wallet;
    Engine::Ref<Engine::Joystick> joystick;
    /// Every buy zone, in scene order.
    std::vector<Engine::Ref<Brenvik::IdleGame::BuyZonePresenter>> zones;
    std::vector<Engine::Ref<MoneyConteiner>> piles;
    std::vector<Engine::Ref<Brenvik::IdleGame::ObjectTransferZone>> pickups;
    std::vector<Engine::Ref<Brenvik::IdleGame::ObjectConsumerZone>> shelves;
    std::vector<Engine::Ref<Brenvik::IdleGame::TrashZone>> trash;
    std::vector<Engine::Ref<ShowerQueueContainer>> showers;
    std::vector<Engine::Ref<Cell>> cells;
    /// The distributors that hand prisoners to cells (one per occupied door button).
    std::vector<Engine::Ref<Distributor>> cellsDistributors;
    std::vector<Engine::Ref<Store>> stores;
    std::vector<Engine::Ref<FinishTrigger>> exits;
    Engine::Ref<RoomsMenu> rooms;
    Engine::Ref<UpgradesShop> upgrades;
    Engine::Ref<AssistantsShop> assistantsShop;
    Engine::Ref<Tutorial> tutorial;
    Engine::Ref<GlobalTutorial> globalTutorial;
    /// The guidance arrows (objects named "Arrow…" under a "Guidance" object), shown or not.
    std::vector<Engine::Ref<Engine::SceneNode>> arrows;

    /// Looks at `scene` afresh, in one walk.
    void Take(const Engine::Scene& scene);
    /// Empty when the scene can be played; else what it lacks.
    const char* Missing() const;

private:
    void Visit(const Engine::SceneNode& node, bool underGuidance);

    /// The kinds of component no list takes, kept from one look to the next: what the casts find
    /// depends on the kind alone, and most of the map's components are of such kinds.
    std::unordered_set<const std::type_info*> _unwanted;
};

}  // namespace Autoplay
