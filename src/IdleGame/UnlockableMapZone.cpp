/*
 * Connects the purchases on one part of the map to what they reveal. While enabled, it listens to
 * its buy zones, its room zone and the next level's zone, and passes each unlock to the rules that
 * the derived level supplies. Those rules call the protected helpers here to pop in hidden zones,
 * unlock others without payment or present the next level. References that are not set are skipped
 * throughout.
 */
#include "IdleGame/UnlockableMapZone.h"

#include "Engine/Tween/Tweens.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/NormalBuyZonePresenter.h"
#include "IdleGame/PopIn.h"
#include "IdleGame/RoomBuyZone.h"
#include "IdleGame/RoomEnvironment.h"

namespace Brenvik::IdleGame {

void UnlockableMapZone::Reflect(Engine::Reflector& r) {
    r.Field("NextZones", NextZones);
    r.Field("BuyZones", BuyZones);
    r.Field("Room", Room);
    r.Field("RoomEnvirnoment", RoomEnvirnoment);
    r.Field("NextLevel", NextLevel);
    r.Field("_durationAnimation", _durationAnimation, Engine::Range::Duration(60));
    r.Field("_scaleTarget", _scaleTarget, Engine::Range::Size(100));
}

void UnlockableMapZone::OnEnable() {
    for (auto& zone : BuyZones)
        if (NormalBuyZonePresenter* z = zone.Get())
            _subscriptions.push_back(z->Unlocked.Subscribe([this](BuyZonePresenter* p) { Unlock(p); }));
    if (LevelBuyZone* next = NextLevel.Get())
        _subscriptions.push_back(
            next->Unlocked.Subscribe([this](BuyZonePresenter* p) { UnlockNextLevel(p); }));
    if (RoomBuyZone* room = Room.Get())
        _subscriptions.push_back(room->Unlocked.Subscribe([this](BuyZonePresenter* p) { UnlockRoom(p); }));
}

void UnlockableMapZone::OnDisable() {
    // Pairs with OnEnable, which subscribes anew each time: without the clearing, a level switched
    // off and on would handle each purchase twice.
    _subscriptions.clear();
}

Engine::SceneObject* UnlockableMapZone::Unlock(Engine::SceneNode& /*parent*/, bool /*onLoad*/,
                                               const std::string& /*guid*/) {
    if (!Object().ActiveSelf()) Object().SetActive(true);
    return &Object();
}

void UnlockableMapZone::UnlockRoom(BuyZonePresenter* zone) {
    // Set before the level's own rule runs, so that rule already sees the room as bought.
    Counter = 1;
    Unlock(zone);
    if (::RoomEnvironment* environment = RoomEnvirnoment.Get()) environment->EnableEnvironment();
}

bool UnlockableMapZone::RevealFirstHidden() {
    // List order decides: with the first two zones active and the third and fourth hidden, this
    // call pops in the third, and the fourth waits for the next call.
    for (auto& zone : BuyZones) {
        NormalBuyZonePresenter* z = zone.Get();
        if (z && !z->Object().ActiveSelf()) {
            AnimationScale(z->Node());
            return true;
        }
    }
    return false;
}

void UnlockableMapZone::ForceUnlockNextZones() {
    for (auto& zone : NextZones)
        if (NormalBuyZonePresenter* z = zone.Get()) z->Unlock();
}

void UnlockableMapZone::AnimationScale(Engine::SceneNode& node) {
    // Overwritten by each pop-in, so a caller that needs the scale of a particular node must read
    // it before the next one.
    DefaultBuyZoneScale = PopIn(node, _scaleTarget, _durationAnimation);
}

void UnlockableMapZone::UnlockNextLevelZone() {
    LevelBuyZone* next = NextLevel.Get();
    // Once in view (or bought, which switches it off) it stays as it is: popping it in again would
    // bring a bought zone back and stack a second endless pulse on its outline.
    if (!next || next->IsUnlocked() || next->Object().ActiveSelf()) return;
    AnimationScale(next->Node());
    // The outline swings between its present scale and _scaleTarget without end; at the default
    // duration of 0.5 each way, a full pulse takes 1 second.
    if (Engine::SceneNode* outline = next->Outline())
        Engine::Tweens::Scale(*outline, _scaleTarget, _durationAnimation)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Brenvik::IdleGame
