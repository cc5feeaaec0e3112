#pragma once
// Tells a carrier whether its hands are empty.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/StackView.h"

namespace Assets::Source::Stack {

/// Turns the carrier's view's `Fill` and `Empty` into `HandsStateChanged(false)` and (true).
class HandStateHandler : public Engine::Component {
public:
    static constexpr const char* TypeName = "HandStateHandler";

    /// `isEmptyHand`: true when the view lost its last item, false when it got its first.
    Engine::Event<bool> HandsStateChanged;

    void Reflect(Engine::Reflector& r) override { r.Field("_stackView", _stackView); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brenvik::IdleGame::StackView> _stackView;
    Engine::Subscription _filled, _emptied;
};

}  // namespace Assets::Source::Stack
