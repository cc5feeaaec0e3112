#pragma once
// The timed ads of a game: an interstitial every `adRepeatTime` seconds from `adFirstTime` on, and
// the treasure box offer every `boxRepeatTime` seconds from `boxFirstTime` on. Its children are the
// box panels, one per screen orientation (0 landscape, 1 portrait); the one for the ad settings'
// orientation opens when the publisher side calls `ShowBoxHanler`.
#include <span>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Platform/MessageTarget.h"

class TreasureBox : public Engine::Component, public Platform::MessageTarget {
public:
    static constexpr const char* TypeName = "TreasureBox";
    /// The repeat times are at least this long, so a scene's 0 cannot ask for an ad every frame.
    static constexpr int MinRepeatSeconds = 1;

    /// The first treasure box of the world, or null.
    static TreasureBox* Instance(Engine::World& world);

    /// Opens the box panel (the publisher side calls it).
    void ShowBoxHanler();
    /// Picks the box panel for the ad settings' orientation, every panel hidden.
    void SetOrientation();
    Engine::SceneNode* BoxPanel() const { return boxPanel.Get(); }

    bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) override;

    void Reflect(Engine::Reflector& r) override {
        r.Field("boxEnabled", boxEnabled);
        r.Field("boxFirstTime", boxFirstTime, Engine::Range::Duration());
        r.Field("boxRepeatTime", boxRepeatTime, Engine::Range{MinRepeatSeconds, 86400});
        r.Field("adEnabled", adEnabled);
        r.Field("adFirstTime", adFirstTime, Engine::Range::Duration());
        r.Field("adRepeatTime", adRepeatTime, Engine::Range{MinRepeatSeconds, 86400});
    }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RepeatBox();
    void RepeatAd();

    bool boxEnabled = true;
    int boxFirstTime = 180;
    int boxRepeatTime = 120;
    bool adEnabled = true;
    int adFirstTime = 45;
    int adRepeatTime = 45;
    Engine::Ref<Engine::SceneNode> boxPanel;
    Engine::Subscription _refresh;
    Engine::TaskHandle _boxTimer;
    Engine::TaskHandle _adTimer;
};
