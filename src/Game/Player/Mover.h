#pragma once
// The base of walking figures: it knows whether the figure's hands are empty.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Assets::Source::Stack {
class HandStateHandler;
}

namespace Assets::Source::Stickmans {

/// Follows the hand state of the HandStateHandler on its own object while enabled.
class Mover : public Engine::Component {
public:
    static constexpr const char* TypeName = "Mover";

    void OnEnable() override;
    void OnDisable() override;

    /// True until the figure's view gets its first item; then it follows the view.
    bool IsEmptyHand() const { return _isEmptyHand; }

private:
    void SetHandState(bool isEmptyHand) { _isEmptyHand = isEmptyHand; }

    Engine::Ref<Stack::HandStateHandler> _stackHandler;
    bool _isEmptyHand = true;
    Engine::Subscription _handsChanged;
};

}  // namespace Assets::Source::Stickmans
