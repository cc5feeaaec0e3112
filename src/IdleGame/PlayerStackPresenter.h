#pragma once
// The stack a walking carrier takes along.
#include "IdleGame/StackPresenter.h"

namespace Brenvik::IdleGame {

/// The carried stack of the player and of each assistant; assistants find theirs by this type.
/// It behaves exactly as StackPresenter.
class PlayerStackPresenter : public StackPresenter {
public:
    static constexpr const char* TypeName = "PlayerStackPresenter";
};

}  // namespace Brenvik::IdleGame
