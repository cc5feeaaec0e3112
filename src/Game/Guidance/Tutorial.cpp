#include "Game/Guidance/Tutorial.h"

#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Game/Guidance/TutorialMoney.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/PopIn.h"
#include "IdleGame/TrashZone.h"

using Brenvik::IdleGame::BuyZonePresenter;

namespace {

void SetActive(const Engine::Ref<Engine::SceneNode>& node, bool active) {
    if (Engine::SceneNode* n = node.Get()) n->Object().SetActive(active);
}

}  // namespace

void Tutorial::Reflect(Engine::Reflector& r) {
    r.Field("_showerZone", _showerZone);
    r.Field("_trashZone", _trashZone);
    r.Field("_prisonersManager", _prisonersManager);
    r.Field("_arrows", _arrows);
    r.Field("_outlines", _outlines);
    r.Field("_duration", _duration, Engine::Range::Duration(60));
    r.Field("_durationForOutlines", _durationForOutlines, Engine::Range{0.01, 60});
    r.Field("_scaleTarget", _scaleTarget, Engine::Range::Size(100));
    r.Field("_background", _background);
    r.Field("_playerSavePresenter", _playerSavePresenter);
    r.Field("_tutorialMoney", _tutorialMoney);
    r.Field("_bus", _bus);
}

int Tutorial::ActiveArrow() const {
    for (std::size_t i = 0; i < _arrows.size(); ++i)
        if (const Engine::SceneNode* arrow = _arrows[i].Get(); arrow && arrow->Object().ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

const char* Tutorial::Step() const {
    if (_isTutorialCompleted) return "finished";
    return _isPileCollected ? "buyShower" : "collectMoney";
}

void Tutorial::OnEnable() {
    if (auto* saves = _playerSavePresenter.Get())
        _loaded = saves->Loaded.Subscribe([this] { OnSavesLoaded(); });
    if (BuyZonePresenter* zone = _showerZone.Get())
        _unlocked = zone->Unlocked.Subscribe([this](BuyZonePresenter*) { StartTask(OnUnlock()); });
    if (TutorialMoney* money = _tutorialMoney.Get())
        _moneyPullEmpty = money->MoneyPullEmpty.Subscribe([this] { OnMoneyPullEmpty(); });
}

void Tutorial::OnDisable() {
    _loaded.Reset();
    _unlocked.Reset();
    _moneyPullEmpty.Reset();
}

void Tutorial::OnSavesLoaded() {
    // The flag comes first: a finished tutorial shows no arrow and pops nothing, whatever the balance.
    if (SavedAsCompleted()) {
        OnTutorialCompletedOnStart();
        return;
    }
    if (_playerSavePresenter->Money() > 0) {
        // The pile was collected in an earlier run of the game.
        if (TutorialMoney* money = _tutorialMoney.Get()) money->Object().SetActive(false);
        OnMoneyPullEmpty();
    }
    if (!_outlines.empty())
        if (Engine::SceneNode* outline = _outlines[0].Get()) AnimationOutline(*outline);
}

void Tutorial::OnMoneyPullEmpty() {
    _isPileCollected = true;
    if (BuyZonePresenter* zone = _showerZone.Get()) AnimationScale(zone->Node());
    ChangeActiveArrow(0, 1);
}

Engine::Task Tutorial::OnUnlock() {
    // Never goes on when the tutorial was finished in an earlier run of the game.
    co_await Engine::Wait::While([this] { return SavedAsCompleted(); });
    Completed.Invoke();
    OnStartGame();
}

void Tutorial::OnStartGame() {
    if (Engine::Image* background = _background.Get()) Engine::Tweens::Fade(*background, 0.0f, _duration);
    _isTutorialCompleted = true;
    // Neither a guide arrow of this tutorial nor its starting pile outlives it: a restart would not
    // bring them back either.
    HideArrows();
    if (TutorialMoney* money = _tutorialMoney.Get()) money->Object().SetActive(false);
    SetActive(_bus, true);
    SetActive(_prisonersManager, true);
    if (Brenvik::IdleGame::TrashZone* trash = _trashZone.Get()) AnimationScale(trash->Node());
    Object().SetActive(false);
    if (auto* saves = _playerSavePresenter.Get()) saves->SetTutorialComplete();
}

void Tutorial::OnTutorialCompletedOnStart() {
    _isTutorialCompleted = true;
    SetActive(_bus, true);
    SetActive(_prisonersManager, true);
    if (Brenvik::IdleGame::TrashZone* trash = _trashZone.Get()) trash->Object().SetActive(true);
    // The shower's zone replays its record only when active: hidden, the shower would stay locked.
    if (BuyZonePresenter* zone = _showerZone.Get()) zone->Object().SetActive(true);
    // The pile was collected, even when the balance is spent: it must not pay again at every start.
    if (TutorialMoney* money = _tutorialMoney.Get()) money->Object().SetActive(false);
    HideArrows();
    if (Engine::Image* background = _background.Get()) background->SetAlpha(0.0f);
    Object().SetActive(false);
}

void Tutorial::ChangeActiveArrow(std::size_t lockItem, std::size_t unlockItem) {
    if (lockItem < _arrows.size()) SetActive(_arrows[lockItem], false);
    if (unlockItem < _arrows.size()) SetActive(_arrows[unlockItem], true);
}

void Tutorial::HideArrows() {
    for (const auto& arrow : _arrows) SetActive(arrow, false);
}

void Tutorial::AnimationOutline(Engine::SceneNode& node) {
    Engine::Tweens::Scale(node, _scaleTarget, _durationForOutlines)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void Tutorial::AnimationScale(Engine::SceneNode& node) {
    if (SavedAsCompleted()) return;
    Brenvik::IdleGame::PopIn(node, _scaleTarget, _durationForOutlines);
}

bool Tutorial::SavedAsCompleted() const {
    const auto* saves = _playerSavePresenter.Get();
    return saves && saves->IsTutorialCompleted();
}
