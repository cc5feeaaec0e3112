/*
 * Drives both covers with one boolean, switched by two events of the shower's queue: false when a
 * prisoner is in, true when the wash has ended. The subscriptions last only while the component is
 * enabled, so events raised in between leave the covers as they were.
 */
#include "Game/Prisoners/ShowerAnimator.h"

const int ShowerAnimator::IsOpened = Engine::AnimationController::IdOf("IsOpened");

void ShowerAnimator::Reflect(Engine::Reflector& r) {
    r.Field("_inCoverAnimator", _inCoverAnimator);
    r.Field("_outCoverAnimator", _outCoverAnimator);
    r.Field("_showerQueueContainer", _showerQueueContainer);
}

void ShowerAnimator::OnEnable() {
    ServiceQueue* shower = _showerQueueContainer.Get();
    if (shower == nullptr) return;
    _prisonerIn = shower->PrisonerIsIn.Subscribe([this] { SetCoversOpened(false); });
    _washEnded = shower->PrisonerWashEnded.Subscribe([this] { SetCoversOpened(true); });
}

void ShowerAnimator::OnDisable() {
    _prisonerIn.Reset();
    _washEnded.Reset();
}

void ShowerAnimator::SetCoversOpened(bool opened) {
    if (auto* cover = _inCoverAnimator.Get()) cover->SetBool(IsOpened, opened);
    if (auto* cover = _outCoverAnimator.Get()) cover->SetBool(IsOpened, opened);
}
