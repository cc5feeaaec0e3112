#pragma once
// A map level: a part of the map with its own buy zones, of which it shows a few at a time.
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/UnlockableObject.h"

class RoomEnvironment;

namespace Brenvik::IdleGame {

class BuyZonePresenter;
class NormalBuyZonePresenter;
class LevelBuyZone;
class RoomBuyZone;

/// The base of the eight levels. Unlocked by the zone that opens it, it switches its own object on;
/// enabled, it listens to its zones (`BuyZones`, in reveal order), its room zone and the zone that
/// opens the next level, and each level's rule decides what a purchase reveals. The map rebuilds
/// itself from the zones' records with the same rules: a revealed zone found paid unlocks at once,
/// which reveals the next. A zone is hidden while its object is inactive.
class UnlockableMapZone : public UnlockableObject {
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Switches the level's own object on.
    Engine::SceneObject* Unlock(Engine::SceneNode& parent, bool onLoad, const std::string& guid) override;
    /// A zone of `BuyZones`, or the room, was unlocked (none when a level reveals by itself).
    virtual void Unlock(BuyZonePresenter* zone) = 0;
    /// `NextLevel` was unlocked.
    virtual void UnlockNextLevel(BuyZonePresenter* zone) = 0;

    /// The purchase counter of the levels that reveal in pairs; 1 once the room is bought.
    int Counter = 0;
    /// The scale of the node popped in last, as it was before the pop-in.
    glm::vec3 DefaultBuyZoneScale{1.0f};

    std::vector<Engine::Ref<NormalBuyZonePresenter>> NextZones;
    std::vector<Engine::Ref<NormalBuyZonePresenter>> BuyZones;
    Engine::Ref<RoomBuyZone> Room;
    Engine::Ref<::RoomEnvironment> RoomEnvirnoment;
    Engine::Ref<LevelBuyZone> NextLevel;

protected:
    /// Pops in the first zone of `BuyZones` that is hidden; false when none is.
    bool RevealFirstHidden();
    /// Unlocks every zone of `NextZones` without payment.
    void ForceUnlockNextZones();
    /// Pops a node in (see PopIn.h), remembering its scale in `DefaultBuyZoneScale`.
    void AnimationScale(Engine::SceneNode& node);
    /// Pops in the next level's zone and pulses its outline for ever, unless it is in view or bought.
    void UnlockNextLevelZone();

    float _durationAnimation = 0.5f;
    glm::vec3 _scaleTarget{1.2f};

private:
    void UnlockRoom(BuyZonePresenter* zone);

    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Brenvik::IdleGame
