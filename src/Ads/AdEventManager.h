#pragma once
// The ad event relay: registers callbacks under event identifiers with the publisher SDK's native
// message receiver and runs one when the SDK reports its identifier. A watched rewarded video pays
// out this way, once: a reward's registration is released as it pays, so a repeated or late report
// of the same identifier pays nothing more.
#include <functional>
#include <string>
#include <unordered_map>

#include "Ads/AutoEvent.h"
#include "Engine/Core/Component.h"

class AdEventManager : public Engine::Component {
public:
    static constexpr const char* TypeName = "AdEventManager";
    static constexpr const char* ObjectName = "AdEventManager";
    /// The identifier every rewarded offer is registered and reported under.
    static constexpr const char* RewardEventId = "0600408444621";

    /// The world's manager, made on first use on its own surviving object.
    static AdEventManager& Instance(Engine::World& world);
    /// Registers `action` under a new identifier.
    static AutoEvent AcquireEvent(Engine::World& world, std::function<void()> action);
    static void ReleaseEvent(Engine::World& world, const AutoEvent& event);
    static void ReleaseEvent(Engine::World& world, const std::string& eventId);
    /// A rewarded video whose reward is `action`: registered under RewardEventId (replacing an
    /// earlier reward that has not paid) and asked of the SDK. A missing action does nothing.
    static void PostReward(Engine::World& world, std::function<void()> action);

    bool Holds(const std::string& eventId) const { return _events.contains(eventId); }

    void Awake() override;
    void OnDisable() override;

private:
    struct Registration {
        AutoEvent event;
        bool paysOnce = false;
    };

    void InternalEvent(AutoEvent event, bool paysOnce);
    void InternalReleaseEvent(const std::string& eventId);
    void Reported(const std::string& eventId);

    std::unordered_map<std::string, Registration> _events;
};
