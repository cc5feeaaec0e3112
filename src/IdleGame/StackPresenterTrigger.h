#pragma once
// The volume of stack-interactable zones and stack counters.
#include "IdleGame/StackPresenter.h"
#include "IdleGame/TriggerOf.h"

namespace Brenvik::IdleGame {

/// Reports every body carrying a stack presenter (the player's, an assistant's) entering, staying
/// and leaving.
class StackPresenterTrigger : public TriggerOf<StackPresenter> {
public:
    static constexpr const char* TypeName = "StackPresenterTrigger";
};

}  // namespace Brenvik::IdleGame
