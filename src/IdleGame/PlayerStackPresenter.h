#pragma once
// The stack a walking carrier takes along.
#include "Engine/Core/Ref.h"
#include "IdleGame/StackPresenter.h"

namespace Brenvik::IdleGame {

/// The carried stack of the player and of each assistant; assistants find theirs by this type.
/// It behaves as StackPresenter, except that a carrier may be told to load at one pick-up point
/// only: an assistant walking across another one on its way would otherwise take items of a kind
/// the shelf it then goes to does not take, and stand there for good waiting to empty its stack.
class PlayerStackPresenter : public StackPresenter {
public:
    static constexpr const char* TypeName = "PlayerStackPresenter";

    /// From now on only the pick-up point handing out `source` loads this stack; none while
    /// `source` is null.
    void LoadOnlyFrom(StackPresenter* source) {
        _restricted = true;
        _source = source;
    }
    /// Whether a pick-up point handing out `source` may load this stack (any may, unless told).
    bool LoadsFrom(const StackPresenter& source) const { return !_restricted || _source.Get() == &source; }

private:
    bool _restricted = false;
    Engine::Ref<StackPresenter> _source;
};

}  // namespace Brenvik::IdleGame
