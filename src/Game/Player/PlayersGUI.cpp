/*
 * Keeps this node at an offset from a followed one and switches an arrow on and off. The
 * tutorial's events set or clear `_target`, and `Update` then switches by distance for as long as
 * a target is set. Both routes end in `EnableArrow` or `DisableArrow`, which keep the rotator, the
 * flag and the one running animation in step.
 */
#include "Game/Player/PlayersGUI.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiGroup.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Player/GUIRotator.h"

void PlayersGUI::Reflect(Engine::Reflector& r) {
    r.Field("_globalTutorial", _globalTutorial);
    r.Field("_arrow", _arrow);
    r.Field("_gUIRotator", _gUIRotator);
    r.Field("_objectForFollow", _objectForFollow);
    r.Field("_followOffset", _followOffset, Engine::Range::Coordinate(100));
    r.Field("_hiddenDistance", _hiddenDistance, Engine::Range::Size(1000));
}

void PlayersGUI::OnEnable() {
    if (GlobalTutorial* tutorial = _globalTutorial.Get()) {
        _shown = tutorial->PointerShown.Subscribe(
            [this](Engine::SceneNode* target, bool) { OnPointerShown(target); });
        _hidden = tutorial->PointerHidden.Subscribe([this] { OnPointerHidden(); });
    }
}

void PlayersGUI::OnDisable() {
    _shown.Reset();
    _hidden.Reset();
}

void PlayersGUI::Start() {
    Invoke(_delayStart, [this] { DisableArrow(); });
}

void PlayersGUI::Update() {
    if (const Engine::SceneNode* follow = _objectForFollow.Get())
        Node().SetPosition(follow->Position() + _followOffset);
    // `DistanceToTarget` uses the target unchecked, so this test has to come first.
    if (!_target.Get()) return;
    const float distance = DistanceToTarget();
    // The flag lets each crossing start one animation instead of restarting it every frame. With a
    // limit of 1, a shown arrow hides at 0.9 and a hidden one returns at 1.1; at exactly 1 nothing
    // changes.
    if (distance < _hiddenDistance && _isArrowEnabled)
        DisableArrow();
    else if (distance > _hiddenDistance && !_isArrowEnabled)
        EnableArrow();
}

void PlayersGUI::OnPointerShown(Engine::SceneNode* target) {
    _target = target;
    if (GUIRotator* rotator = _gUIRotator.Get()) rotator->ChangeTarget(target);
    EnableArrow();
}

void PlayersGUI::OnPointerHidden() {
    // Without a target `Update` stops measuring, so it can't bring the arrow back after this.
    _target.Reset();
    if (GUIRotator* rotator = _gUIRotator.Get()) rotator->ChangeTarget(nullptr);
    DisableArrow();
}

void PlayersGUI::EnableArrow() {
    if (GUIRotator* rotator = _gUIRotator.Get()) rotator->SetEnabled(true);
    // Set even when there is no arrow to animate, otherwise `Update` would call this again every
    // frame.
    _isArrowEnabled = true;
    Engine::UiGroup* arrow = _arrow.Get();
    if (!arrow) return;
    // The one running stops where it stands: two sequences on the same arrow would fight.
    _animation.Kill();
    Engine::Sequence sequence(GetScene());
    sequence.Append(Engine::Tweens::Fade(*arrow, 1.0f, FadeDuration))
        .Append(Engine::Tweens::Scale(arrow->Node(), glm::vec3(ScaleSize), ScaleDuration))
        .Append(Engine::Tweens::Scale(arrow->Node(), glm::vec3(RestSize), ScaleDuration));
    _animation = sequence;
}

void PlayersGUI::DisableArrow() {
    if (Engine::UiGroup* arrow = _arrow.Get()) {
        _animation.Kill();
        Engine::Sequence sequence(GetScene());
        sequence.Append(Engine::Tweens::Scale(arrow->Node(), glm::vec3(0.0f), ScaleDuration))
            .Append(Engine::Tweens::Fade(*arrow, 0.0f, FadeDuration));
        _animation = sequence;
    }
    if (GUIRotator* rotator = _gUIRotator.Get()) rotator->SetEnabled(false);
    _isArrowEnabled = false;
}

// Needs a target. Heights are dropped: from (0, 0, 0) to (3, 5, 4) the result is 5, not 7.07.
float PlayersGUI::DistanceToTarget() const {
    const Engine::SceneNode* target = _target.Get();
    const Engine::SceneNode* follow = _objectForFollow.Get();
    const glm::vec3 from = follow ? follow->Position() : Node().Position();
    const glm::vec3 to = target->Position();
    return glm::distance(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z));
}
