#pragma once
// The settings object the publisher's native side talks to: the object named "AutoAdSettings",
// operation `Receiver`. It hands the SDK its platform, runs the commands of each native message
// (one a line) and then raises `OnRefresh`, which refreshes the SDK and lays out the ad panels
// again. One per game: it survives scene loads, and a later one removes itself.
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Platform/MessageTarget.h"
#include "Platform/PublisherSdk.h"

class AutoAdSettings : public Engine::Component, public Platform::MessageTarget {
public:
    static constexpr const char* TypeName = "AutoAdSettings";
    static constexpr const char* ObjectName = "AutoAdSettings";
    static constexpr const char* ReceiverOperation = "Receiver";
    /// Before every other component of its scene, so the ad panels find the orientation when made.
    static constexpr int ExecutionOrder = -1000;

    enum class Ori { Landscape = 0, Portrait = 1 };

    /// The world's settings object, or null.
    static AutoAdSettings* Instance(Engine::World& world);
    /// Raised after every native message.
    static Engine::Event<>& OnRefresh(Engine::World& world);

    int Orientation() const { return static_cast<int>(orientation); }
    Platform::SdkPlatform Platform() const { return platform; }
    bool IsRongYao() const { return isRongYao; }
    /// The publisher kit's eye-care reminder.
    bool EyePanelActive() const;
    void SetEyePanelActive(bool active);

    /// A native message: split at every "\r" and "\n" (empty pieces dropped), each piece run as a
    /// command, then `OnRefresh`. Nothing in the message raises out of here.
    void Receiver(std::string_view msg);
    /// Hands the SDK its platform.
    void Init();
    /// Init, then the SDK's initialisation; a failure in either is swallowed.
    void RefreshOther();

    bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) override;

    void Reflect(Engine::Reflector& r) override {
        r.Field("模拟激励", 模拟激励);
        r.Field("orientation", orientation);
        r.Field("platform", platform);
        r.Field("isRongYao", isRongYao);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Simulated rewarded ads: a setting the SDK's editor tools read; no game code does.
    bool 模拟激励 = true;
    Ori orientation = Ori::Portrait;
    Platform::SdkPlatform platform = Platform::SdkPlatform::Desktop;
    bool isRongYao = false;
    bool _removed = false;
    Engine::Subscription _refresh;
};

template <>
struct Engine::EnumNames<AutoAdSettings::Ori> {
    static std::vector<std::pair<std::string, int>> Get() { return {{"Landscape", 0}, {"Portrait", 1}}; }
};
