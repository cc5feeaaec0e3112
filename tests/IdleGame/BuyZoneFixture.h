#pragma once
// A buy zone on a trigger volume at the origin with its price tag and fill image, and the player's
// body with its money holder, walked in and out by code.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Visual/ParticleEffect.h"
#include "IdleGame/BuyZoneView.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/SoftCurrencyHolderTrigger.h"
#include "IdleGame/UnlockableObject.h"
#include "SetSetting.h"
#include "TriggerFixture.h"

namespace TestSupport {

/// Notes every unlock it is given and switches its object on, as the game's unlockables do.
class NotingUnlockable : public Brenvik::IdleGame::UnlockableObject {
public:
    struct Call {
        bool onLoad;
        std::string guid;
    };
    std::vector<Call> calls;

    Engine::SceneObject* Unlock(Engine::SceneNode& /*parent*/, bool onLoad,
                                const std::string& guid) override {
        calls.push_back({onLoad, guid});
        Object().SetActive(true);
        return &Object();
    }
};

/// The parts of one zone.
template <typename Kind>
struct ZoneParts {
    Kind& presenter;
    Brenvik::IdleGame::SoftCurrencyHolderTrigger& trigger;
    Engine::TextField& text;
    Engine::Image& image;
    NotingUnlockable& unlockable;
};

/// A zone of kind `Kind` and price `cost` under key `guid`: its volume and tag are children of the
/// zone's object, and what it unlocks is an inactive object of its own.
template <typename Kind>
ZoneParts<Kind> MakeZone(Engine::TestWorld& world, int cost, const std::string& guid,
                         const std::string& name = "Zone") {
    auto& root = world.CreateObject(name);
    auto& presenter = *root.AddComponent<Kind>();
    auto& volume = world.CreateObject("Volume", &root.Node());
    volume.AddComponent<Engine::Volume>()->SetSize({2, 2, 2});
    auto& trigger = *volume.AddComponent<Brenvik::IdleGame::SoftCurrencyHolderTrigger>();
    auto& tag = world.CreateObject("Tag", &root.Node());
    auto& view = *tag.AddComponent<Brenvik::IdleGame::BuyZoneView>();
    auto& text = *tag.AddComponent<Engine::TextField>();
    auto& image = *tag.AddComponent<Engine::Image>();
    auto& unlocked = world.CreateObject(name + "Room");
    auto& unlockable = *unlocked.AddComponent<NotingUnlockable>();
    unlocked.SetActive(false);
    SetSetting(view, "_currentCost", &text);
    SetSetting(presenter, "_guid", guid);
    SetSetting(presenter, "_totalCost", cost);
    SetSetting(presenter, "_trigger", &trigger);
    SetSetting(presenter, "_view", &view);
    SetSetting(presenter, "_unlockable", &unlockable);
    SetSetting(presenter, "_image", &image);
    return {presenter, trigger, text, image, unlockable};
}

/// The player's body: a money holder whose paying effect is a child object.
struct PlayerBody {
    Engine::SceneObject& body;
    Brenvik::IdleGame::SoftCurrencyHolder& holder;
    Engine::SceneObject& effect;

    explicit PlayerBody(Engine::TestWorld& world)
        : body(MakeBody<Brenvik::IdleGame::SoftCurrencyHolder>(world, "Player")),
          holder(*body.GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()),
          effect(world.CreateObject("MoneyVFX", &body.Node())) {
        SetSetting(holder, "_moneyVFX", effect.AddComponent<Engine::ParticleEffect>());
        effect.SetActive(false);
    }
    /// Puts the body inside or outside and runs two frames, so that a physics step reports it.
    void MoveTo(Engine::TestWorld& world, glm::vec3 position) {
        body.Node().SetPosition(position);
        world.StepFrames(2);
    }
};

/// The document a zone stores for a remaining cost and share.
inline std::string ZoneDocument(int cost, const std::string& percent) {
    return R"({"_dynamicCost":{"_currentCost":)" + std::to_string(cost) + R"(,"_currentPercent":)" + percent +
           "}}";
}

}  // namespace TestSupport
