/*
 * Ties callbacks to event ids that the platform's native message receiver reports back. Each world
 * gets one manager, made on first use, whose map holds the registrations; the receiver gets a
 * matching entry for each. A report travels from the receiver's callback to Reported, which looks
 * up the id and runs its action. Ordinary events stay until released, while a reward is dropped by
 * its first report.
 */
#include "Ads/AdEventManager.h"

#include <vector>

#include "Ads/AdUtils.h"
#include "Ads/WorldInstance.h"
#include "Engine/Core/Scene.h"
#include "Platform/PublisherSdk.h"

namespace {

constexpr glm::vec4 Green{0, 1, 0, 1}, Red{1, 0, 0, 1}, Cyan{0, 1, 1, 1}, Magenta{1, 0, 1, 1};

Platform::NativeMessageReceiver& Receiver(Engine::World& world) {
    return world.Service<Platform::PublisherSdk>().Receiver();
}

std::string Outcome(bool ok) {
    return ok ? AdUtils::SetColor("success", Green) : AdUtils::SetColor("failure", Red);
}

}  // namespace

// Releasing an event also comes through here, so it too creates the manager if there is none yet.
AdEventManager& AdEventManager::Instance(Engine::World& world) {
    if (auto* manager = WorldInstance<AdEventManager>::Get(world)) return *manager;
    auto& object = world.ActiveScene().CreateObject(ObjectName);
    // The object is made in whichever scene is active, and without this a scene change would take
    // the registrations with it.
    object.DontDestroyOnLoad();
    auto* manager = object.AddComponent<AdEventManager>();
    WorldInstance<AdEventManager>::Set(world, manager);
    return *manager;
}

AutoEvent AdEventManager::AcquireEvent(Engine::World& world, std::function<void()> action) {
    AutoEvent event{AutoEvent::NewEventId(), std::move(action)};
    Instance(world).InternalEvent(event, false);
    return event;
}

void AdEventManager::ReleaseEvent(Engine::World& world, const AutoEvent& event) {
    ReleaseEvent(world, event.EventId);
}

void AdEventManager::ReleaseEvent(Engine::World& world, const std::string& eventId) {
    Instance(world).InternalReleaseEvent(eventId);
}

// Rewards share one id, so a new reward replaces one still waiting. Registering comes before
// posting, so that even an immediate report finds the action.
void AdEventManager::PostReward(Engine::World& world, std::function<void()> action) {
    if (!action) return;
    AutoEvent event{RewardEventId, std::move(action)};
    Instance(world).InternalEvent(event, true);
    event.PostEvent(world);
}

void AdEventManager::Awake() {
    Node().SetSiblingIndex(0);
}

void AdEventManager::OnDisable() {
    // The ids are copied first because each release erases from the map being walked.
    std::vector<std::string> held;
    for (const auto& [eventId, registration] : _events) held.push_back(eventId);
    for (const auto& eventId : held) InternalReleaseEvent(eventId);
    _events.clear();
}

void AdEventManager::InternalEvent(AutoEvent event, bool paysOnce) {
    // Copied before the event is moved into the map, since the id is still needed below.
    const std::string eventId = event.EventId;
    // emplace would leave an existing entry in place, so the old one goes first.
    if (_events.contains(eventId)) InternalReleaseEvent(eventId);
    _events.emplace(eventId, Registration{std::move(event), paysOnce});
    // The receiver may hold the callback longer than the manager lives, so it captures a reference
    // that can be tested, not a bare pointer.
    Engine::Ref<AdEventManager> self(this);
    const bool ok = Receiver(GetWorld()).AddEvent(eventId, [self, eventId](const std::string& reported) {
        if (auto* manager = self.Get(); manager && reported == eventId) manager->Reported(eventId);
    });
    AdUtils::Log(GetWorld(), AdUtils::SetColor("event:" + eventId + " register " + Outcome(ok), Cyan));
}

void AdEventManager::InternalReleaseEvent(const std::string& eventId) {
    // An unknown or already released id ends here, without reaching the receiver.
    if (_events.erase(eventId) == 0) return;
    const bool ok = Receiver(GetWorld()).RemoveEvent(eventId);
    AdUtils::Log(GetWorld(), AdUtils::SetColor("event:" + eventId + " unregister " + Outcome(ok), Magenta));
}

void AdEventManager::Reported(const std::string& eventId) {
    auto it = _events.find(eventId);
    if (it == _events.end()) return;
    // Copied because the entry may be erased before or while the action runs.
    auto action = it->second.event.Action;
    // A reward pays for one watched video: it is gone before it runs, so neither a second report
    // nor a report that comes late finds it again.
    if (it->second.paysOnce) InternalReleaseEvent(eventId);
    if (action) action();
}
