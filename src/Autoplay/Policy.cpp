/*
 * Picks the autoplayer's next goal from what the survey holds. Next() asks the rules one after
 * another; a rule typically scans a survey list, drops targets that are hidden or recently given
 * up, and returns a goal whose done callback looks at the live objects again. Rooms work across
 * frames: LookAtPanels() records prices while a panel is open, BuyCheapest() leads back to a room
 * on those prices, and OfferToTap() names the button. The path or room name in a goal is also the
 * key under which GiveUp() blocks it.
 */
#include "Autoplay/Policy.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/RoomsMenu.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/ShowerQueueContainer.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/ObjectConsumerZone.h"
#include "IdleGame/ObjectTransferZone.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/TrashZone.h"
#include "IdleGame/Trigger.h"

namespace Autoplay {
namespace {

using Brenvik::IdleGame::StackPresenter;

/// Piles are collected before the stations' work once they have waited this long.
constexpr double CollectEvery = 20.0;
/// A guidance arrow stands over what it points at within this distance (on the floor).
constexpr float PointedZoneRadius = 1.0f;
/// A target given up is left alone this long.
constexpr double GiveUpSeconds = 30.0;

// Null counts as not shown, so callers can pass a reference's Get() straight in and use the object
// once this has returned true.
bool Shown(const Engine::Component* c) {
    return c && c->Enabled() && c->Object().ActiveInHierarchy();
}

// Height is left out, so an arrow floating above a zone still measures as standing on it.
float FloorDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// With a total of 500 and a record whose current cost is 120, the zone is priced at 120, and a
// balance of 150 can pay it.
int RemainingCost(const Brenvik::IdleGame::BuyZonePresenter& zone) {
    return zone.Record() ? zone.Record()->CurrentCost() : zone.TotalCost();
}

int LyingBills(const MoneyConteiner& pile) {
    int count = 0;
    // Bills that are not lying add nothing to a pile's rank in CollectMoney().
    for (const Money* bill : pile.Bills())
        if (bill->IsLying()) ++count;
    return count;
}

/// Whether `stack` holds an item `shelf` takes.
bool HoldsFor(const StackPresenter& stack, const StackPresenter& shelf) {
    for (const auto* item : stack.Data())
        if (shelf.StackableTypes().ContainsLayer(item->Layer())) return true;
    return false;
}

/// Whether `pickup` offers an item both `shelf` and `carrier` take.
bool OffersFor(const StackPresenter& pickup, const StackPresenter& shelf, const StackPresenter& carrier) {
    // Both tests must pass on the same item: one item for the shelf and another for the carrier
    // would send the player to the pickup for nothing.
    for (const auto* item : pickup.Data())
        if (shelf.StackableTypes().ContainsLayer(item->Layer()) &&
            carrier.StackableTypes().ContainsLayer(item->Layer()))
            return true;
    return false;
}

// Ranks shelves from 0 (empty) to 1 (full); 1 of 4 gives 0.25. A capacity of zero reads as full,
// which also avoids dividing by zero.
float Fill(const StackPresenter& stack) {
    return stack.Capacity() > 0 ? static_cast<float>(stack.Count()) / static_cast<float>(stack.Capacity())
                                : 1.0f;
}

// Searches direct children, not deeper ones; the first match wins, and null means there is none.
Engine::SceneObject* ChildNamed(const Engine::SceneObject& object, const char* name) {
    for (auto* child : object.Node().Children())
        if (child->Object().Name() == name) return &child->Object();
    return nullptr;
}

/// The trigger of the room named "upgrades" or "hiring".
Brenvik::IdleGame::Trigger* RoomTrigger(const RoomsMenu& rooms, std::string_view room) {
    // Any name other than "upgrades" gives the hiring trigger, so callers must pass one of the
    // two.
    return room == "upgrades" ? rooms.UpgradesTrigger() : rooms.HiringTrigger();
}

}  // namespace

int Policy::Balance() const {
    return _survey.wallet ? _survey.wallet->Value() : 0;
}

// The balance plays no part here: a zone too dear for now still counts, and so does an offer whose
// tap bought nothing.
bool Policy::LeftToBuy() const {
    for (const auto& zone : _survey.zones)
        if (zone && !zone->IsUnlocked()) return true;
    for (const auto& [room, offers] : _offers)
        if (!offers.empty()) return true;
    if (!_survey.rooms) return false;
    // A room whose panel was read has an entry in _offers, possibly an empty one, and was settled
    // by the loop above.
    for (const char* room : {"upgrades", "hiring"})
        if (Shown(RoomTrigger(*_survey.rooms, room)) && !_offers.contains(room)) return true;
    return false;
}

// The order of the rules is their priority: the first goal wins and later rules are not asked. The
// survey must hold a player, since the carrying and collecting rules dereference it untested.
Goal Policy::Next(double now) {
    for (auto rule : {&Policy::FollowArrow, &Policy::BuyCheapest, &Policy::LookIntoRooms})
        if (auto goal = (this->*rule)(now)) return *goal;
    // Collected() restarts this clock. After a collection at 100, piles jump ahead of the
    // stations' work once the time is past 120; if no pile has bills, the rules below run as
    // usual.
    if (now - _lastCollect > CollectEvery)
        if (auto goal = CollectMoney(now)) return *goal;
    for (auto rule : {&Policy::WorkCellDoor, &Policy::RunShower, &Policy::StockShelf, &Policy::ThrowAway,
                      &Policy::FetchItems, &Policy::CollectMoney})
        if (auto goal = (this->*rule)(now)) return *goal;
    return Wait();
}

// The block goes by name, so it reaches across rules: a room given up by BuyCheapest() is skipped
// by LookIntoRooms() too. A goal given up at 100 can come back from 130 on.
void Policy::GiveUp(const Goal& goal, double now) {
    _givenUpUntil[goal.name] = now + GiveUpSeconds;
}

bool Policy::UnaffordableZoneAt(glm::vec3 where) const {
    // A pointer at a zone the balance cannot pay yet asks for money first: the other rules earn it.
    const int balance = Balance();
    for (const auto& ref : _survey.zones) {
        const auto* zone = ref.Get();
        // A price equal to the balance is payable, so such a zone does not hold the pointer back.
        if (Shown(zone) && !zone->IsUnlocked() &&
            FloorDistance(zone->Node().Position(), where) < PointedZoneRadius &&
            RemainingCost(*zone) > balance)
            return true;
    }
    return false;
}

// Expired entries stay in the map and simply stop counting; the next GiveUp() of that name
// overwrites the time.
bool Policy::GivenUp(const std::string& name, double now) const {
    auto it = _givenUpUntil.find(name);
    return it != _givenUpUntil.end() && now < it->second;
}

// A target that is given up or not yet payable is passed over, not waited on, so the arrows and
// then the other rules get their turn.
std::optional<Goal> Policy::FollowArrow(double now) {
    // The map-wide tutorial's pointer first: it names what it points at.
    if (auto* global = _survey.globalTutorial.Get(); global && global->PointerTarget()) {
        // Kept for the callback, which compares it with the tutorial's current target: the goal is
        // done once the pointer has moved on to something else.
        Engine::Ref<Engine::SceneNode> target(global->PointerTarget());
        Goal goal{Goal::Kind::Tutorial, target->Object().Path(), target->Position()};
        if (!GivenUp(goal.name, now) && !UnaffordableZoneAt(goal.where)) {
            goal.done = [tutorial = _survey.globalTutorial, target] {
                return !tutorial || tutorial->PointerTarget() != target.Get();
            };
            goal.patience = 12.0;
            return goal;
        }
    }
    // The goal is the arrow's own position, since it stands over the place it marks; the first
    // usable arrow in scene order is taken.
    for (const auto& arrow : _survey.arrows) {
        Engine::SceneNode* node = arrow.Get();
        if (!node || !node->Object().ActiveInHierarchy()) continue;
        Goal goal{Goal::Kind::Tutorial, node->Object().Path(), node->Position()};
        if (GivenUp(goal.name, now) || UnaffordableZoneAt(goal.where)) continue;
        goal.done = [arrow] { return !arrow || !arrow->Object().ActiveInHierarchy(); };
        goal.patience = 12.0;
        return goal;
    }
    return std::nullopt;
}

std::optional<Goal> Policy::BuyCheapest(double now) {
    const int balance = Balance();
    std::optional<Goal> best;
    int bestPrice = std::numeric_limits<int>::max();
    for (const auto& ref : _survey.zones) {
        auto* zone = ref.Get();
        if (!Shown(zone) || zone->IsUnlocked()) continue;
        const int price = RemainingCost(*zone);
        // Among equal prices the first zone in scene order stays, because a later one must be
        // strictly cheaper.
        if (price > balance || price >= bestPrice || GivenUp(zone->Object().Path(), now)) continue;
        bestPrice = price;
        best = Goal{Goal::Kind::Buy, zone->Object().Path(), zone->Node().Position()};
        best->done = [ref] { return !ref || ref->IsUnlocked() || !ref->Object().ActiveInHierarchy(); };
    }
    // Upgrades come after every zone the balance pays: new stations earn more than faster hands.
    if (best) return best;
    // No zone was payable, so bestPrice is still at its maximum and the offers of both rooms
    // compete with each other. With 300 in hand, upgrades at 250 and 400 and a hiring offer at 90,
    // the hiring room is chosen.
    for (const auto& [room, offers] : _offers) {
        for (const auto& [button, price] : offers) {
            if (price > balance || price >= bestPrice || GivenUp(room, now) || Refused(button)) continue;
            auto* trigger = _survey.rooms ? RoomTrigger(*_survey.rooms, room) : nullptr;
            if (!Shown(trigger)) continue;
            bestPrice = price;
            best = Goal{Goal::Kind::Upgrade, room, trigger->Node().Position()};
            best->done = [this, name = room] {  // a copy: clang cannot capture a structured binding
                const int balance = Balance();
                // One visit can cover several purchases: the goal is done when nothing remembered
                // for the room is both payable and untried at the present balance. The callback
                // reads this policy's own state, so the policy must outlive the goal.
                return std::none_of(_offers[name].begin(), _offers[name].end(),
                                    [this, balance](const auto& offer) {
                                        return offer.second <= balance && !Refused(offer.first);
                                    });
            };
        }
    }
    return best;
}

// Asked after BuyCheapest(), so a room is visited just to learn its prices when no known purchase
// can be made.
std::optional<Goal> Policy::LookIntoRooms(double now) {
    if (!_survey.rooms || Balance() <= 0) return std::nullopt;
    for (const char* room : {"upgrades", "hiring"}) {
        auto* trigger = RoomTrigger(*_survey.rooms, room);
        if (!Shown(trigger) || _offers.contains(room) || GivenUp(room, now)) continue;
        Goal goal{Goal::Kind::Upgrade, room, trigger->Node().Position()};
        // LookAtPanels() makes the entry even if the panel has no priced button, so a look into an
        // empty room ends too.
        goal.done = [this, name = std::string(room)] { return _offers.contains(name); };
        return goal;
    }
    return std::nullopt;
}

void Policy::LookAtPanels() {
    if (!_survey.rooms) return;
    for (const char* room : {"upgrades", "hiring"}) {
        auto* panel = std::string_view(room) == "upgrades" ? _survey.rooms->UpgradesPanel()
                                                           : _survey.rooms->HiringPanel();
        // A closed panel keeps its last list, which is what BuyCheapest() plans with from outside
        // the room.
        if (!panel || !panel->ActiveInHierarchy()) continue;
        auto& offers = _offers[room];
        // Rebuilt on each look, since a purchase can change a price or remove it; appending would
        // pile up duplicates.
        offers.clear();
        for (auto* button : panel->GetComponentsInChildren<Engine::Button>())
            if (auto price = PriceOn(*button)) offers.emplace_back(button, *price);  // in panel order
    }
}

// Returning a button also books it as tapped, so the caller must really tap it: another call at
// the same balance passes over it. The first payable button in room and panel order is taken, not
// the cheapest.
const Engine::Button* Policy::OfferToTap() {
    const int balance = Balance();
    for (const auto& [room, offers] : _offers)
        for (const auto& [button, price] : offers)
            if (price <= balance && button->CanBePressed() && !Covered(*button) &&
                button->Object().ActiveInHierarchy() && !Refused(button)) {
                // Refusals hold for one balance. If a tap at 500 leaves 500, that button is
                // skipped and the next one tried; if the balance is 300 by the next tap, the old
                // refusals are dropped first.
                if (balance != _balanceAtTap) _refused.clear();
                _refused.insert(button);
                _balanceAtTap = balance;
                return button;
            }
    return nullptr;
}

std::optional<int> Policy::PriceOn(const Engine::Button& button) {
    // The price a player reads on the button: "$950", "$12K", "免费" (free); "满级" (all bought) or
    // no price child means nothing to buy.
    auto* label = ChildNamed(button.Object(), "Price");
    auto* text = label ? label->GetComponent<Engine::TextField>() : nullptr;
    if (!text) return std::nullopt;
    std::string_view shown = text->Text();
    if (shown == "免费") return 0;
    if (!shown.starts_with('$')) return std::nullopt;
    shown.remove_prefix(1);
    int value = 0;
    // Parsing stops at the first character that is not a digit: "$12K" gives 12 with end at the K,
    // hence 12000. A lone "$" or digits too large for an int give an error, and so no price.
    auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (error != std::errc()) return std::nullopt;
    if (end != shown.data() + shown.size() && *end == 'K') value *= 1000;
    return value;
}

// A button with no "Cover" child, or one without an image, counts as uncovered.
bool Policy::Covered(const Engine::Button& button) {
    auto* cover = ChildNamed(button.Object(), "Cover");
    auto* image = cover ? cover->GetComponent<Engine::Image>() : nullptr;
    return image && image->Shown() && cover->ActiveInHierarchy();
}

std::optional<Goal> Policy::RunShower(double now) {
    for (const auto& ref : _survey.showers) {
        auto* shower = ref.Get();
        auto* trigger = shower ? shower->ShowerTrigger() : nullptr;
        if (!Shown(shower) || !Shown(trigger)) continue;
        // Standing there is of use only while a washed prisoner can go on: a full road after the
        // shower makes every wash end in another.
        auto waiting = [ref] {
            return ref && (ref->IsBusy() || ref->Count() > 0) && ref->Onward() && ref->Onward()->HasRoom();
        };
        // The same test starts and ends the goal, so a goal is not handed out already done.
        if (!waiting()) continue;
        Goal goal{Goal::Kind::Shower, shower->Object().Path(), trigger->Node().Position()};
        if (GivenUp(goal.name, now)) continue;
        goal.done = [waiting] { return !waiting(); };
        goal.patience = 25.0;
        return goal;
    }
    return std::nullopt;
}

std::optional<Goal> Policy::WorkCellDoor(double now) {
    for (const auto& ref : _survey.cells) {
        auto* cell = ref.Get();
        if (!Shown(cell) || !cell->DoorButton()) continue;
        // A prisoner waits at the closed door to go in, or sits out a stay that is over, or waits at
        // the cells' distributor for a button to call it to this empty cell.
        auto needed = [this, ref] {
            // An open door needs no press, whoever is waiting.
            if (!ref || !ref->Queue() || ref->IsDoorOpened()) return false;
            const auto* queue = ref->Queue();
            const PrisonerMover* head = ref->Prisoners().empty() ? nullptr : ref->Prisoners().front().Get();
            // The first prisoner decides. While the cell is working, a press is needed once that
            // prisoner no longer sits; otherwise it is needed as long as the cell is not busy.
            if (head && queue->IsCellWorking()) return !head->IsSittingInCell();
            if (head) return !queue->IsCellBusy();
            return CallsPrisoner(*queue);
        };
        if (!needed()) continue;
        Goal goal{Goal::Kind::Cell, cell->Object().Path(), cell->DoorButton()->Node().Position()};
        if (GivenUp(goal.name, now)) continue;
        goal.done = [needed] { return !needed(); };
        goal.patience = 15.0;
        return goal;
    }
    return std::nullopt;
}

// The starting _balanceAtTap of -1 matches no balance of zero or more, so nothing is refused
// before the first tap.
bool Policy::Refused(const Engine::Button* offer) const {
    // A tap that bought nothing (the panel still guided, say) is not tried again for the same balance.
    return Balance() == _balanceAtTap && _refused.contains(offer);
}

bool Policy::CallsPrisoner(const CellQueueContainer& queue) const {
    if (queue.Count() > 0) return false;
    for (const auto& ref : _survey.cellsDistributors) {
        const auto* distributor = ref.Get();
        if (!distributor || distributor->Count() == 0) continue;
        // Compared by address: the waiting prisoner counts only if its distributor feeds this very
        // queue.
        for (const auto& target : distributor->Queues())
            if (target.Get() == &queue) return true;
    }
    return false;
}

std::optional<Goal> Policy::StockShelf(double now) {
    const StackPresenter& carrier = *_survey.player;
    if (carrier.Count() == 0) return std::nullopt;
    std::optional<Goal> best;
    // Higher than any fill a shelf with room can have, so the first one that qualifies is taken.
    // Shelves at 3 of 4 and 1 of 4 then compare as 0.75 and 0.25, and the second wins.
    float bestFill = 2.0f;
    for (const auto& ref : _survey.shelves) {
        auto* zone = ref.Get();
        auto* shelf = zone ? zone->SelfStack() : nullptr;
        if (!Shown(zone) || !shelf || shelf->Count() >= shelf->Capacity() || !HoldsFor(carrier, *shelf))
            continue;
        if (Fill(*shelf) >= bestFill || GivenUp(zone->Object().Path(), now)) continue;
        bestFill = Fill(*shelf);
        best = Goal{Goal::Kind::Stock, zone->Object().Path(), zone->Node().Position()};
        Engine::Ref<StackPresenter> shelfRef(shelf), carrierRef(_survey.player);
        // Lasts until the shelf is full or nothing in hand fits it, so one visit can deliver
        // several items.
        best->done = [shelfRef, carrierRef] {
            return !shelfRef || !carrierRef || shelfRef->Count() >= shelfRef->Capacity() ||
                   !HoldsFor(*carrierRef, *shelfRef);
        };
    }
    return best;
}

std::optional<Goal> Policy::ThrowAway(double now) {
    // Hands full of what no shelf has room for hold up every other shelf: throw it away.
    const StackPresenter& carrier = *_survey.player;
    // A single item is enough to go on; the hands need not be full.
    if (carrier.Count() == 0) return std::nullopt;
    // Given-up shelves count here as well: items are kept while a shown shelf has room for one of
    // them, even if StockShelf() is leaving that shelf alone for now.
    for (const auto& ref : _survey.shelves) {
        auto* shelf = ref ? ref->SelfStack() : nullptr;
        if (Shown(ref.Get()) && shelf && shelf->Count() < shelf->Capacity() && HoldsFor(carrier, *shelf))
            return std::nullopt;
    }
    for (const auto& ref : _survey.trash) {
        if (!Shown(ref.Get()) || GivenUp(ref->Object().Path(), now)) continue;
        Goal goal{Goal::Kind::Stock, ref->Object().Path(), ref->Node().Position()};
        Engine::Ref<StackPresenter> carrierRef(_survey.player);
        goal.done = [carrierRef] { return !carrierRef || carrierRef->Count() == 0; };
        return goal;
    }
    return std::nullopt;
}

std::optional<Goal> Policy::FetchItems(double now) {
    const StackPresenter& carrier = *_survey.player;
    if (carrier.Count() >= carrier.Capacity()) return std::nullopt;
    std::optional<Goal> best;
    float bestFill = 2.0f;
    for (const auto& shelfRef : _survey.shelves) {
        auto* shelf = shelfRef ? shelfRef->SelfStack() : nullptr;
        if (!Shown(shelfRef.Get()) || !shelf || shelf->Count() >= shelf->Capacity() ||
            Fill(*shelf) >= bestFill)
            continue;
        // bestFill drops only when a pickup can serve the shelf, so an empty shelf without supply
        // does not keep a half-full one from being chosen.
        for (const auto& ref : _survey.pickups) {
            auto* zone = ref.Get();
            auto* pickup = zone ? zone->SelfStack() : nullptr;
            if (!Shown(zone) || !pickup || !OffersFor(*pickup, *shelf, carrier)) continue;
            if (GivenUp(zone->Object().Path(), now)) continue;
            bestFill = Fill(*shelf);
            best = Goal{Goal::Kind::Fetch, zone->Object().Path(), zone->Node().Position()};
            Engine::Ref<StackPresenter> pickupRef(pickup), carrierRef(_survey.player);
            // The player loads until the hands are full or the pickup is empty, even when the
            // shelf needs fewer.
            best->done = [pickupRef, carrierRef] {
                return !pickupRef || !carrierRef || carrierRef->Count() >= carrierRef->Capacity() ||
                       pickupRef->Count() == 0;
            };
            break;
        }
    }
    return best;
}

std::optional<Goal> Policy::CollectMoney(double now) {
    // The biggest pile first, as a person sees it: a pile left to fill drops nothing more, while a
    // few bills by the station in hand can wait. Of piles as big, the nearest.
    const glm::vec3 at = _survey.player->Node().Position();
    std::optional<Goal> best;
    int most = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& ref : _survey.piles) {
        auto* pile = ref.Get();
        if (!Shown(pile) || GivenUp(pile->Object().Path(), now)) continue;
        const int bills = LyingBills(*pile);
        const float distance = FloorDistance(at, pile->Node().Position());
        // With 5 bills at distance 3, 12 at 9 and 12 at 4, the second pile beats the first on
        // count and the third beats the second on distance.
        if (bills == 0 || bills < most || (bills == most && distance >= nearest)) continue;
        most = bills;
        nearest = distance;
        best = Goal{Goal::Kind::Collect, pile->Object().Path(), pile->Node().Position()};
        best->done = [ref] { return !ref || !ref->HoldsLyingBill(); };
        best->patience = 15.0;
    }
    return best;
}

// There is no place to go, so walking is off. The goal is never done by itself; its short patience
// is what limits the wait before the rules are asked again.
Goal Policy::Wait() const {
    Goal goal{Goal::Kind::Idle, "nothing to do", {}};
    goal.walk = false;
    goal.patience = 0.5;
    goal.done = [] { return false; };
    return goal;
}

}  // namespace Autoplay
