#pragma once
// Stand-in for the publisher's SDK on the desktop (the real one exists only on phones): its ad
// component (interstitials, the treasure box, rewarded videos, initialisation, the platform), its
// compliance kit (loading panel, on-screen log, eye-care reminder) and its native message receiver.
// Every request is logged. Ads are queued and played by the AdPanel of a surviving scene object:
// over at once, or as a panel with a countdown and a close button (AdMode). A rewarded video
// watched to the end is reported back through the native message receiver under the event
// identifier it was asked for (its first argument), as the SDK does; one closed early, or any
// video while ads are off, reports nothing. A treasure box shown to the end calls the game's
// `ShowBoxHanler` on the object named "TreasureBox".
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Reflect.h"
#include "Platform/AdMode.h"
#include "Platform/NativeMessageReceiver.h"

namespace Engine {
class World;
}

namespace Platform {

class AdPanel;

/// The platforms the SDK is built for; the game hands it the one it runs on.
enum class SdkPlatform { Desktop = 0, Android = 1, Huawei = 2 };

/// What the SDK was asked to show.
enum class AdKind { Interstitial, Interstitial2, Box, RewardedVideo };

/// One ad waiting to be played, or playing.
struct AdShowing {
    AdKind kind = AdKind::Interstitial;
    std::vector<std::string> args;
};

class PublisherSdk {
public:
    /// The scene objects the SDK addresses by name.
    static constexpr const char* TreasureBoxObject = "TreasureBox";
    static constexpr const char* ShowBoxOperation = "ShowBoxHanler";
    /// The most recent requests kept for reading back.
    static constexpr std::size_t KeptRequests = 256;

    explicit PublisherSdk(Engine::World& world) : _world(world) {}

    /// Off, at once, or panels lasting `panelSeconds` (0: at once, as in a headless run).
    void Configure(AdMode mode, float panelSeconds);
    AdMode Mode() const { return _mode; }
    float PanelSeconds() const { return _panelSeconds; }

    void ShowInterstitialAd(const std::vector<std::string>& args);
    void ShowInterstitialAd2(const std::vector<std::string>& args);
    void ShowBox(const std::vector<std::string>& args);
    void ShowRewardedVideo(const std::vector<std::string>& args);
    /// The ad component's initialisation; counted.
    void Init();
    int InitCount() const { return _initCount; }
    SdkPlatform CurrentPlatform() const { return _platform; }
    void SetCurrentPlatform(SdkPlatform platform);

    void HideLoadingPanel();
    bool LoadingPanelShown() const { return _loadingPanelShown; }
    void SetOnScreenLog(bool enabled);
    bool OnScreenLog() const { return _onScreenLog; }
    bool EyePanelActive() const { return _eyePanelActive; }
    void SetEyePanelActive(bool active) { _eyePanelActive = active; }

    NativeMessageReceiver& Receiver() { return _receiver; }
    /// What the SDK was asked, one line a request ("show rewarded video [0600408444621]").
    const std::deque<std::string>& Requests() const { return _requests; }

    /// For the AdPanel: the next ad to play, if any.
    std::optional<AdShowing> TakeNext();
    /// For the AdPanel: `showing` ended, watched to the end or closed before it.
    void Finish(const AdShowing& showing, bool toTheEnd);

private:
    void Ask(std::string request);
    void Queue(AdKind kind, const std::vector<std::string>& args);

    Engine::World& _world;
    AdMode _mode = AdMode::Instant;
    float _panelSeconds = 0.0f;
    NativeMessageReceiver _receiver;
    std::deque<std::string> _requests;
    std::deque<AdShowing> _queue;
    Engine::Ref<AdPanel> _panel;
    int _initCount = 0;
    SdkPlatform _platform = SdkPlatform::Desktop;
    bool _loadingPanelShown = true;
    bool _onScreenLog = true;
    bool _eyePanelActive = false;
};

}  // namespace Platform

template <>
struct Engine::EnumNames<Platform::SdkPlatform> {
    static std::vector<std::pair<std::string, int>> Get() {
        return {{"Desktop", 0}, {"Android", 1}, {"Huawei", 2}};
    }
};
