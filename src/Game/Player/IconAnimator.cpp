/*
 * Runs one looping scale tween per icon number. A room trigger starts it through Pulse while the
 * save record shows no purchase; shop and record events end it through Rest. Awake has to read the
 * rest scales before any pulse changes them, since Pulse starts from them and Rest returns to
 * them.
 */
#include "Game/Player/IconAnimator.h"

#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Assistants/AssistantsShop.h"
#include "Game/Economy/UpgradesShop.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/Trigger.h"

void IconAnimator::Reflect(Engine::Reflector& r) {
    r.Field("_targetScale", _targetScale, Engine::Range{0, 10});
    r.Field("_duration", _duration, Engine::Range{0.01, 60});
    r.Field("_assistantsSave", _assistantsSave);
    r.Field("_playerSavePresenter", _playerSavePresenter);
    r.Field("_icons", _icons);
    r.Field("_hrTrigger", _hrTrigger);
    r.Field("_upgradesTrigger", _upgradesTrigger);
    r.Field("_assistantsShop", _assistantsShop);
    r.Field("_upgradesShop", _upgradesShop);
}

void IconAnimator::Awake() {
    for (std::size_t i = 0; i < _defaultScales.size(); ++i)
        if (const Engine::SceneNode* icon = Icon(i)) _defaultScales[i] = icon->LocalScale();
}

void IconAnimator::OnEnable() {
    if (auto* trigger = _hrTrigger.Get()) _hrEnter = trigger->Enter.Subscribe([this] { OnEnterHRRoom(); });
    if (auto* trigger = _upgradesTrigger.Get())
        _upEnter = trigger->Enter.Subscribe([this] { OnEnterUPRoom(); });
    if (AssistantsShop* shop = _assistantsShop.Get())
        _countUpgraded = shop->CountUpgraded.Subscribe([this](int, int) { Rest(CountIconNumber); });
    // The shop never reports a hire (assistants are hired in their buy zones): the record does.
    if (auto* saves = _assistantsSave.Get())
        _hired = saves->CountChanged.Subscribe([this](int) { Rest(CountIconNumber); });
    if (UpgradesShop* shop = _upgradesShop.Get())
        _speedUpgraded = shop->SpeedUpgraded.Subscribe([this](int, float, int) { Rest(SpeedIconNumber); });
}

void IconAnimator::OnDisable() {
    _hrEnter.Reset();
    _upEnter.Reset();
    _countUpgraded.Reset();
    _hired.Reset();
    _speedUpgraded.Reset();
}

void IconAnimator::OnEnterHRRoom() {
    const auto* saves = _assistantsSave.Get();
    // With no save record set, the icon pulses on every visit.
    if (saves && saves->Count() != 0) return;
    Pulse(CountIconNumber);
}

void IconAnimator::OnEnterUPRoom() {
    const auto* saves = _playerSavePresenter.Get();
    if (saves && saves->SpeedLevel() != 0) return;
    Pulse(SpeedIconNumber);
}

void IconAnimator::Pulse(std::size_t icon) {
    Engine::SceneNode* node = Icon(icon);
    if (!node) return;
    // A second visit restarts the pulse instead of stacking another one on the icon.
    _tweens[icon].Kill();
    const glm::vec3 rest = _defaultScales[icon];
    // A killed pulse can leave the icon in mid-swing; without this reset the new one would swing
    // from that enlarged size.
    node->SetLocalScale(rest);
    // With the default fields an icon resting at 1 swings between 1 and 1.2 in x and y, half a
    // second each way; z keeps its size.
    _tweens[icon] =
        Engine::Tweens::Scale(*node, rest + glm::vec3(_targetScale, _targetScale, 0.0f), _duration)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void IconAnimator::Rest(std::size_t icon) {
    // The loop has no end of its own, so it must be killed before the return tween, or both would
    // write the scale.
    _tweens[icon].Kill();
    if (Engine::SceneNode* node = Icon(icon)) Engine::Tweens::Scale(*node, _defaultScales[icon], _duration);
}

Engine::SceneNode* IconAnimator::Icon(std::size_t icon) const {
    // A list shorter than the icon numbers gives null here, and the callers then skip that icon.
    return icon < _icons.size() ? _icons[icon].Get() : nullptr;
}
