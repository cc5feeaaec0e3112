#pragma once
// A state of the second-map prisoner with no behaviour of its own.
#include "Game/Prisoners/PrisonerState.h"

class PrisonerIdleState : public PrisonerState {
public:
    static constexpr const char* TypeName = "PrisonerIdleState";
};
