#pragma once
// The static gateway through which game code asks for ads: it maps the game's requests onto the
// publisher SDK's ad component, posts rewarded offers through the ad event relay, and colours the
// ad layer's log lines. Each request names the world it is made in.
#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {
class World;
}

class AdUtils {
public:
    AdUtils() = delete;

    using Args = std::vector<std::string>;

    /// "0" to "9" and "A" to "F".
    static const std::array<std::string, 16>& Hex();

    static void ShowWhiteAd(Engine::World& world);
    static void ShowBlackAd(Engine::World& world);
    static void ShowInterstitialAd(Engine::World& world);
    static void ShowInterstitialAd2(Engine::World& world);
    static void ShowBox(Engine::World& world);
    static void BaoXiangReward(Engine::World& world, Args args);
    /// A rewarded video with `args`; an empty list becomes a list of one empty string.
    static void EmptyReward(Engine::World& world, Args args);
    static void ShowRewardAd(Engine::World& world, std::string name, std::string method, Args args);
    /// A rewarded video whose reward sends `method` with `args` to the active object called `name`;
    /// nothing is sent when no such object exists by then.
    static void ShowReward(Engine::World& world, std::string name, std::string method, Args args);

    /// "<color=#RRGGBBAA>" + s + "</color>".
    static std::string SetColor(const std::string& s, glm::vec4 colour);
    /// Eight upper-case hexadecimal digits, red, green, blue, alpha; each channel (kept within
    /// 0..1) times 255, truncated.
    static std::string ToHexString(glm::vec4 colour);
    /// Writes `t` to the debug log and returns it.
    static const std::string& Log(Engine::World& world, const std::string& t);
};
