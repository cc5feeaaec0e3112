#include "Autoplay/Survey.h"

#include "Engine/Input/Joystick.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/RoomsMenu.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Guidance/Tutorial.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/ShowerQueueContainer.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/IPlayerMovement.h"
#include "IdleGame/ObjectConsumerZone.h"
#include "IdleGame/ObjectTransferZone.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"

namespace Autoplay {
namespace {

template <typename T>
std::vector<Engine::Ref<T>> All(const Engine::Scene& scene, bool includeInactive) {
    std::vector<Engine::Ref<T>> out;
    for (T* t : scene.FindComponents<T>(includeInactive)) out.emplace_back(t);
    return out;
}

void FindArrows(const Engine::SceneNode& node, bool underGuidance,
                std::vector<Engine::Ref<Engine::SceneNode>>& out) {
    const std::string& name = node.Object().Name();
    if (underGuidance && name.starts_with("Arrow")) out.emplace_back(const_cast<Engine::SceneNode*>(&node));
    const bool guidance = underGuidance || name == "Guidance";
    for (const auto* child : node.Children()) FindArrows(*child, guidance, out);
}

}  // namespace

void Survey::Take(const Engine::Scene& scene) {
    using namespace Brenvik::IdleGame;
    auto* mover = scene.FindComponent<IPlayerMovement>(true);
    player = mover ? mover->GetComponent<StackPresenter>() : nullptr;
    wallet = mover ? mover->GetComponent<SoftCurrencyHolder>() : nullptr;
    joystick = scene.FindComponent<Engine::Joystick>(true);
    zones = All<BuyZonePresenter>(scene, true);
    piles = All<MoneyConteiner>(scene, false);
    pickups = All<ObjectTransferZone>(scene, false);
    shelves = All<ObjectConsumerZone>(scene, false);
    showers = All<ShowerQueueContainer>(scene, false);
    cells = All<Cell>(scene, false);
    rooms = scene.FindComponent<RoomsMenu>(true);
    upgrades = scene.FindComponent<UpgradesShop>(true);
    tutorial = scene.FindComponent<Tutorial>(true);
    arrows.clear();
    for (const auto* root : scene.RootNodes()) FindArrows(*root, false, arrows);
}

const char* Survey::Missing() const {
    if (!player) return "no player (a body with a mover and a stack)";
    if (!wallet) return "no money holder on the player";
    if (!joystick) return "no joystick";
    return "";
}

}  // namespace Autoplay
