/*
 * Gathers references to the scene parts the autoplayer works with, in one depth-first walk. Take()
 * clears the last result and starts Visit() at each root; Visit() sorts components into the lists
 * and single slots by casting. Kinds that fit nowhere are remembered between walks, so that later
 * walks can skip their casts. Missing() is meant to be asked after Take().
 */
#include "Autoplay/Survey.h"

#include <typeinfo>

#include "Engine/Input/Joystick.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/RoomsMenu.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Guidance/Tutorial.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/FinishTrigger.h"
#include "Game/Prisoners/ShowerQueueContainer.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/IPlayerMovement.h"
#include "IdleGame/ObjectConsumerZone.h"
#include "IdleGame/ObjectTransferZone.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/TrashZone.h"

namespace Autoplay {
namespace {

template <typename T>
bool Keep(Engine::Component& component, std::vector<Engine::Ref<T>>& list) {
    auto* t = dynamic_cast<T*>(&component);
    if (t) list.emplace_back(t);
    return t != nullptr;
}

template <typename T>
bool KeepFirst(Engine::Component& component, Engine::Ref<T>& one) {
    // True even when the slot is already filled: otherwise a second joystick would mark its kind
    // as unwanted, and the next walk would find none.
    auto* t = dynamic_cast<T*>(&component);
    if (t && !one) one = t;
    return t != nullptr;
}

}  // namespace

void Survey::Take(const Engine::Scene& scene) {
    // Moved out first because the reset below would wipe it along with the lists.
    auto unwanted = std::move(_unwanted);
    *this = Survey{};
    _unwanted = std::move(unwanted);
    for (const auto* root : scene.RootNodes()) Visit(*root, false);
}

void Survey::Visit(const Engine::SceneNode& node, bool underGuidance) {
    using namespace Brenvik::IdleGame;
    const Engine::SceneObject& object = node.Object();
    // The flag comes from the ancestors, so arrows at any depth below "Guidance" count.
    if (underGuidance && object.Name().starts_with("Arrow"))
        arrows.emplace_back(const_cast<Engine::SceneNode*>(&node));
    // One walk over everything, shown or not: what a purchase switches on later is already known.
    for (const auto& owned : object.Components()) {
        Engine::Component& c = *owned;
        // Type information lives until the program ends, so its address can be kept between walks.
        const std::type_info* kind = &typeid(c);
        if (_unwanted.contains(kind)) continue;
        auto* mover = dynamic_cast<IPlayerMovement*>(&c);
        // If the first mover's object has no stack, player stays empty and the next mover is
        // tried.
        if (mover && !player) {
            player = mover->GetComponent<StackPresenter>();
            wallet = mover->GetComponent<SoftCurrencyHolder>();
            continue;
        }
        auto* distributor = dynamic_cast<Distributor*>(&c);
        if (distributor && distributor->IsCellsDistributor()) {
            cellsDistributors.emplace_back(distributor);
            continue;
        }
        // The chain stops at the first cast that fits, so a component lands in one list at most.
        const bool kept = Keep(c, zones) || Keep(c, piles) || Keep(c, pickups) || Keep(c, shelves) ||
                          Keep(c, trash) || Keep(c, showers) || Keep(c, cells) || Keep(c, stores) ||
                          Keep(c, exits) || KeepFirst(c, joystick) || KeepFirst(c, rooms) ||
                          KeepFirst(c, upgrades) || KeepFirst(c, assistantsShop) || KeepFirst(c, tutorial) ||
                          KeepFirst(c, globalTutorial);
        // Movers and distributors are exempt because taking them depends on more than their kind:
        // whether a player was already found, or whether the distributor serves cells. Marking the
        // kind would hide them from the next walk.
        if (!kept && !mover && !distributor) _unwanted.insert(kind);
    }
    const bool guidance = underGuidance || object.Name() == "Guidance";
    for (const auto* child : node.Children()) Visit(*child, guidance);
}

// Names the first lack only. Rooms and tutorials are not required, as the policy tests for them
// itself.
const char* Survey::Missing() const {
    if (!player) return "no player (a body with a mover and a stack)";
    if (!wallet) return "no money holder on the player";
    if (!joystick) return "no joystick";
    return "";
}

}  // namespace Autoplay
