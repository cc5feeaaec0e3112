/*
 * Forwards ad requests to the world's PublisherSdk service, which is looked up for each call, so
 * no ad state is kept here. Interstitial and box requests pass an empty list. EmptyReward sends
 * the caller's arguments straight to the SDK, while ShowReward goes through AdEventManager with a
 * closure that messages a scene object when the reward pays. The colour helpers build a rich-text
 * tag from a fixed digit table.
 */
#include "Ads/AdUtils.h"

#include <algorithm>
#include <cmath>

#include "Ads/AdEventManager.h"
#include "Engine/Core/World.h"
#include "Platform/DebugLog.h"
#include "Platform/MessageTarget.h"
#include "Platform/PublisherSdk.h"

namespace {

Platform::PublisherSdk& Sdk(Engine::World& world) {
    return world.Service<Platform::PublisherSdk>();
}

// Returns 0 to 255. NaN fails every comparison, so the negated test catches it before the cast to
// int, which would be undefined for it.
int Channel(float value) {
    // A colour from a scene may stray out of range or be NaN; the digits are of the kept value.
    if (!(value > 0.0f)) return 0;
    // Truncates rather than rounds: 0.5 gives 127.5 and so 127, and only a value of 1 or more
    // reaches 255.
    return static_cast<int>(std::min(value, 1.0f) * 255.0f);
}

}  // namespace

const std::array<std::string, 16>& AdUtils::Hex() {
    static const std::array<std::string, 16> hex = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                    "8", "9", "A", "B", "C", "D", "E", "F"};
    return hex;
}

void AdUtils::ShowWhiteAd(Engine::World& world) {
    ShowInterstitialAd(world);
}

void AdUtils::ShowBlackAd(Engine::World& world) {
    ShowInterstitialAd2(world);
}

void AdUtils::ShowInterstitialAd(Engine::World& world) {
    Sdk(world).ShowInterstitialAd({});
}

void AdUtils::ShowInterstitialAd2(Engine::World& world) {
    Sdk(world).ShowInterstitialAd2({});
}

void AdUtils::ShowBox(Engine::World& world) {
    Sdk(world).ShowBox({});
}

void AdUtils::BaoXiangReward(Engine::World& world, Args args) {
    EmptyReward(world, std::move(args));
}

void AdUtils::EmptyReward(Engine::World& world, Args args) {
    if (args.empty()) args.emplace_back();
    Sdk(world).ShowRewardedVideo(args);
}

void AdUtils::ShowRewardAd(Engine::World& world, std::string name, std::string method, Args args) {
    ShowReward(world, std::move(name), std::move(method), std::move(args));
}

void AdUtils::ShowReward(Engine::World& world, std::string name, std::string method, Args args) {
    // The closure owns its strings because it runs after this call has returned; the world is held
    // by reference and must outlive the registration. The active scene is asked for when the
    // reward pays, so the target is sought in whichever scene is active then.
    AdEventManager::PostReward(
        world, [&world, name = std::move(name), method = std::move(method), args = std::move(args)] {
            Platform::SendMessageTo(world.ActiveScene(), name, method, args);
        });
}

std::string AdUtils::SetColor(const std::string& s, glm::vec4 colour) {
    return "<color=#" + ToHexString(colour) + ">" + s + "</color>";
}

std::string AdUtils::ToHexString(glm::vec4 colour) {
    std::string out;
    for (float channel : {colour.x, colour.y, colour.z, colour.w}) {
        const int v = Channel(channel);
        // The high digit goes first: 127 gives 127 >> 4 = 7 and 127 & 15 = 15, so "7F".
        out += Hex()[(v >> 4) & 15];
        out += Hex()[v & 15];
    }
    return out;
}

// The result is the argument itself, not a copy, so a reference kept from a call with a temporary
// string would dangle.
const std::string& AdUtils::Log(Engine::World& world, const std::string& t) {
    world.Service<Platform::DebugLog>().Write(t);
    return t;
}
