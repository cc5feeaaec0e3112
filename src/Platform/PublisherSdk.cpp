/*
 * Records what the game asks of the SDK and carries ads from request to result. Every Show method
 * goes through Queue, which logs the request and, unless ads are off, stores the ad and makes sure
 * an AdPanel exists to play it. The panel pulls ads with TakeNext, first in, first out, and
 * returns each through Finish, where a rewarded video or treasure box has its effect on the game.
 * Requests and ads sit in separate queues: the first is a bounded history, the second the work
 * still to do.
 */
#include "Platform/PublisherSdk.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Engine/Core/World.h"
#include "Platform/AdPanel.h"
#include "Platform/DebugLog.h"
#include "Platform/MessageTarget.h"

namespace Platform {
namespace {

std::string_view KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Interstitial2:
            return "second interstitial";
        case AdKind::Box:
            return "treasure box";
        default:
            return "rewarded video";
    }
}

}  // namespace

void PublisherSdk::Configure(AdMode mode, float panelSeconds) {
    _mode = mode;
    // A negative duration becomes 0, which the panel treats as over at once.
    _panelSeconds = std::max(0.0f, panelSeconds);
}

void PublisherSdk::ShowInterstitialAd(const std::vector<std::string>& args) {
    Queue(AdKind::Interstitial, args);
}

void PublisherSdk::ShowInterstitialAd2(const std::vector<std::string>& args) {
    Queue(AdKind::Interstitial2, args);
}

void PublisherSdk::ShowBox(const std::vector<std::string>& args) {
    Queue(AdKind::Box, args);
}

void PublisherSdk::ShowRewardedVideo(const std::vector<std::string>& args) {
    Queue(AdKind::RewardedVideo, args);
}

void PublisherSdk::Init() {
    // Repeated calls are not filtered out: each one counts and is logged.
    ++_initCount;
    Ask("initialise");
}

void PublisherSdk::SetCurrentPlatform(SdkPlatform platform) {
    _platform = platform;
    Ask(fmt::format("set the platform to {}", static_cast<int>(platform)));
}

void PublisherSdk::HideLoadingPanel() {
    _loadingPanelShown = false;
    Ask("hide the loading panel");
}

void PublisherSdk::SetOnScreenLog(bool enabled) {
    _onScreenLog = enabled;
    Ask(enabled ? "turn the on-screen log on" : "turn the on-screen log off");
}

void PublisherSdk::Ask(std::string request) {
    // Logged before the move on the next line, which leaves the string unspecified.
    _world.Service<DebugLog>().Write("publisher sdk: " + request);
    _requests.push_back(std::move(request));
    if (_requests.size() > KeptRequests) _requests.pop_front();
}

void PublisherSdk::Queue(AdKind kind, const std::vector<std::string>& args) {
    // Recorded before the mode is checked, so Requests also lists ads that were never shown.
    // Arguments "a" and "b" for a box give "show treasure box [a, b]".
    Ask(fmt::format("show {} [{}]", KindName(kind), fmt::join(args, ", ")));
    if (_mode == AdMode::Off) {
        _world.Service<DebugLog>().Write(
            fmt::format("publisher sdk: ads are off, no {} shown", KindName(kind)));
        return;
    }
    _queue.push_back({kind, args});
    // The player is created with the first ad that is queued, so a run with ads off from the start
    // never gets one.
    if (!_panel) {
        // The player of the ads lives as long as the game, like the SDK's own view.
        auto& object = _world.ActiveScene().CreateObject("PublisherSdk");
        object.DontDestroyOnLoad();
        _panel = object.AddComponent<AdPanel>();
    }
}

std::optional<AdShowing> PublisherSdk::TakeNext() {
    if (_queue.empty()) return std::nullopt;
    // The ad leaves the queue before it plays, so the caller owns it and must hand it back to
    // Finish.
    AdShowing next = std::move(_queue.front());
    _queue.pop_front();
    return next;
}

void PublisherSdk::Finish(const AdShowing& showing, bool toTheEnd) {
    auto& log = _world.Service<DebugLog>();
    switch (showing.kind) {
        case AdKind::RewardedVideo: {
            // The first argument doubles as the event identifier: a video asked for with "abc"
            // runs the callback registered under "abc". Without arguments it stays empty, and the
            // video ends with only a log line.
            const std::string eventId = showing.args.empty() ? std::string() : showing.args.front();
            if (!toTheEnd) {
                log.Write("publisher sdk: rewarded video closed before the end, nothing reported");
            } else if (eventId.empty()) {
                log.Write("publisher sdk: rewarded video watched, no event identifier to report");
            } else {
                log.Write("publisher sdk: rewarded video watched, reporting " + eventId);
                if (!_receiver.Report(eventId))
                    log.Write("publisher sdk: nothing is registered under " + eventId);
            }
            break;
        }
        case AdKind::Box:
            // The message is sent only if the box ran to its end; closing it early skips both the
            // message and the log line.
            if (toTheEnd && !SendMessageTo(_world.ActiveScene(), TreasureBoxObject, ShowBoxOperation, {}))
                log.Write("publisher sdk: no active TreasureBox object takes ShowBoxHanler");
            break;
        // Interstitials have no result to pass on, however they ended.
        default:
            break;
    }
}

}  // namespace Platform
