/*
 * Stores the prisoner a transition belongs to and exposes the destination state to reflection.
 */
#include "Game/Prisoners/PrisonerTransition.h"

#include "Game/Prisoners/PrisonerMap2.h"
#include "Game/Prisoners/PrisonerState.h"

void PrisonerTransition::Reflect(Engine::Reflector& r) {
    r.Field("_targetState", _targetState);
}

void PrisonerTransition::Init(PrisonerMap2* prisoner) {
    _prisoner = prisoner;
}
