/*
 * Takes messages from the publisher's native side, runs their lines through CmdManager and raises
 * OnRefresh, to which this object itself subscribes in order to initialise the SDK again. The
 * event lives in a world service, so others can subscribe before a settings object exists. The
 * first object to awake takes the WorldInstance slot; a later one marks itself removed, which
 * OnEnable, Start and Receiver check.
 */
#include "Ads/AutoAdSettings.h"

#include <exception>

#include "Ads/CmdManager.h"
#include "Ads/WorldInstance.h"
#include "Engine/Core/Scene.h"
#include "Platform/DebugLog.h"

namespace {

/// What the settings share with the rest of the world, whether or not a settings object exists yet.
struct Shared {
    Engine::Event<> onRefresh;
};

Platform::PublisherSdk& Sdk(Engine::World& world) {
    return world.Service<Platform::PublisherSdk>();
}

}  // namespace

AutoAdSettings* AutoAdSettings::Instance(Engine::World& world) {
    return WorldInstance<AutoAdSettings>::Get(world);
}

Engine::Event<>& AutoAdSettings::OnRefresh(Engine::World& world) {
    return world.Service<Shared>().onRefresh;
}

bool AutoAdSettings::EyePanelActive() const {
    return Sdk(GetWorld()).EyePanelActive();
}

void AutoAdSettings::SetEyePanelActive(bool active) {
    Sdk(GetWorld()).SetEyePanelActive(active);
}

void AutoAdSettings::Awake() {
    if (auto* first = Instance(GetWorld()); first && first != this) {
        // Marked as well as destroyed, so a callback that still reaches this duplicate does not
        // subscribe, set the platform or run a message.
        _removed = true;
        GetScene().Destroy(*this);
        return;
    }
    Object().DontDestroyOnLoad();
    WorldInstance<AutoAdSettings>::Set(GetWorld(), this);
    Object().SetName(ObjectName);
}

void AutoAdSettings::OnEnable() {
    // The handler captures this, so the subscription is kept in a member for OnDisable to drop.
    if (!_removed) _refresh = OnRefresh(GetWorld()).Subscribe([this] { RefreshOther(); });
}

void AutoAdSettings::OnDisable() {
    _refresh.Reset();
}

void AutoAdSettings::Start() {
    if (!_removed) Init();
}

void AutoAdSettings::Init() {
    Sdk(GetWorld()).SetCurrentPlatform(platform);
}

void AutoAdSettings::RefreshOther() {
    // Two separate try blocks, so a failure to set the platform does not keep the SDK from being
    // initialised.
    try {
        Init();
    } catch (...) {
    }
    try {
        Sdk(GetWorld()).Init();
    } catch (...) {
    }
}

void AutoAdSettings::Receiver(std::string_view msg) {
    if (_removed) return;
    try {
        // For "a\r\nb" the loop runs "a", skips the empty piece between the two breaks, then runs
        // "b".
        for (std::size_t begin = 0; begin < msg.size();) {
            // The min turns "not found" into the message's length; without it, end + 1 would wrap
            // to 0 and the loop would start over.
            const auto end = std::min(msg.find_first_of("\r\n", begin), msg.size());
            if (end > begin) CmdManager::Execute(GetWorld(), msg.substr(begin, end - begin));
            begin = end + 1;
        }
    } catch (const std::exception& e) {
        // Outside input never raises through the game: the error is logged and the refresh still runs.
        GetWorld().Service<Platform::DebugLog>().Error(std::string("native message: ") + e.what());
    }
    OnRefresh(GetWorld()).Invoke();
}

bool AutoAdSettings::ReceiveMessage(std::string_view operation, std::span<const std::string> args) {
    if (operation != ReceiverOperation) return false;
    // A message without arguments counts as empty text: no command runs, but the refresh is still
    // raised.
    Receiver(args.empty() ? std::string_view() : std::string_view(args.front()));
    return true;
}
