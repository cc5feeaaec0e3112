/*
 * Ties a state change to the zone's Taked event: being enabled subscribes, and the event sets up
 * the following before asking for the move.
 */
#include "Game/Prisoners/PlayerTakePrisonerTransition.h"

#include <algorithm>

#include "Game/Prisoners/PrisonerMap2.h"

void PlayerTakePrisonerTransition::Reflect(Engine::Reflector& r) {
    PrisonerTransition::Reflect(r);
    r.Field("_prisonerProducerZone", _prisonerProducerZone);
    r.Field("_followDistance", _followDistance, Engine::Range::Size(100));
    r.Field("_speed", _speed, Engine::Range::Size(100));
}

void PlayerTakePrisonerTransition::OnEnable() {
    PrisonerTransition::OnEnable();
    if (auto* zone = _prisonerProducerZone.Get())
        _taked =
            zone->Taked.Subscribe([this](Brenvik::IdleGame::StackPresenter* carrier) { OnTaked(carrier); });
}

void PlayerTakePrisonerTransition::OnTaked(Brenvik::IdleGame::StackPresenter* carrier) {
    PrisonerMap2* prisoner = Prisoner();
    if (prisoner == nullptr || carrier == nullptr) return;
    if (Engine::NavAgent* agent = prisoner->Agent()) {
        // A negative setting counts as 0: a _followDistance of -1 gives a stopping distance of 0.
        agent->SetStoppingDistance(std::max(_followDistance, 0.0f));
        agent->SetSpeed(std::max(_speed, 0.0f));
    }
    prisoner->SetPosition(&carrier->Node());
    // Only a request: PrisonerStateMachine::Update finds it through GetNextState and switches the
    // state there.
    SetNeedTransit(true);
}
