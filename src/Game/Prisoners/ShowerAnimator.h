#pragma once
// The two covers of a shower cubicle: they close around a prisoner who steps in and open when the
// wash is over.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Visual/AnimationController.h"
#include "Game/Prisoners/ServiceQueue.h"

class ShowerAnimator : public Engine::Component {
public:
    static constexpr const char* TypeName = "ShowerAnimator";
    /// The id of the covers' boolean animation parameter "IsOpened".
    static const int IsOpened;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCoversOpened(bool opened);

    Engine::Ref<Engine::AnimationController> _inCoverAnimator;
    Engine::Ref<Engine::AnimationController> _outCoverAnimator;
    Engine::Ref<ServiceQueue> _showerQueueContainer;
    Engine::Subscription _prisonerIn, _washEnded;
};
