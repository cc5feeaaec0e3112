#pragma once
// The first minute of a new game: collect the money pile, buy the shower; then the bus, the prisoner
// pool and the trash zone come on and the map-wide tutorial takes over.
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/StartOrder.h"

namespace Engine {
class Image;
}
namespace Brenvik::IdleGame {
class BuyZonePresenter;
class PlayerSavePresenter;
class TrashZone;
}  // namespace Brenvik::IdleGame
class TutorialMoney;

/// Collect the money (arrow 0 over the pile, outline 0 pulsing) -> buy the shower (its zone pops up,
/// arrow 1) -> finished (`Completed`, the flag saved in the player's record, the object switched off).
/// At load the player's record decides where it starts: finished when the flag is saved (nothing
/// raised, nothing animated), buying the shower when money was saved, else collecting the money.
class Tutorial : public Engine::Component {
public:
    static constexpr const char* TypeName = "Tutorial";
    static constexpr int ExecutionOrder = Brenvik::IdleGame::StartOrder::FirstTutorial;

    /// The player finished the tutorial (raised once; not when it is found finished at load).
    Engine::Event<> Completed;

    bool IsTutorialCompleted() const { return _isTutorialCompleted; }
    /// The arrow shown now (-1 when none is).
    int ActiveArrow() const;
    /// "collectMoney", "buyShower" or "finished".
    const char* Step() const;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSavesLoaded();
    void OnMoneyPullEmpty();
    Engine::Task OnUnlock();
    void OnStartGame();
    void OnTutorialCompletedOnStart();
    void ChangeActiveArrow(std::size_t lockItem, std::size_t unlockItem);
    void HideArrows();
    void AnimationOutline(Engine::SceneNode& node);
    void AnimationScale(Engine::SceneNode& node);
    bool SavedAsCompleted() const;

    Engine::Ref<Brenvik::IdleGame::BuyZonePresenter> _showerZone;
    Engine::Ref<Brenvik::IdleGame::TrashZone> _trashZone;
    Engine::Ref<Engine::SceneNode> _prisonersManager;
    std::vector<Engine::Ref<Engine::SceneNode>> _arrows;
    std::vector<Engine::Ref<Engine::SceneNode>> _outlines;
    float _duration = 1.0f;
    float _durationForOutlines = 0.5f;
    glm::vec3 _scaleTarget{1.2f};
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Brenvik::IdleGame::PlayerSavePresenter> _playerSavePresenter;
    Engine::Ref<TutorialMoney> _tutorialMoney;
    Engine::Ref<Engine::SceneNode> _bus;

    bool _isTutorialCompleted = false;
    bool _isPileCollected = false;
    Engine::Subscription _loaded, _unlocked, _moneyPullEmpty;
};
