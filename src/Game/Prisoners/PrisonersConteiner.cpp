/*
 * Fills the pool by cloning one template in Awake, lends a clone by switching its object on and
 * takes it back by switching it off. The object's own active flag is the only record of who is
 * lent; there is no separate free list. While enabled, the pool listens to the finish trigger and
 * takes back the prisoner it reports.
 */
#include "Game/Prisoners/PrisonersConteiner.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Scene.h"

void PrisonersConteiner::Reflect(Engine::Reflector& r) {
    r.Field("_prisoner", _prisoner);
    r.Field("_finishTrigger", _finishTrigger);
    r.Field("_countPrisoners", _countPrisoners, Engine::Range::Count(1000));
}

void PrisonersConteiner::Awake() {
    const PrisonerMover* source = _prisoner.Get();
    if (source == nullptr) return;
    _prisoners.reserve(static_cast<std::size_t>(_countPrisoners));
    for (int i = 0; i < _countPrisoners; ++i) {
        Engine::SceneObject& copy =
            GetScene().Instantiate(source->Object(), Node().Position(), Node().Rotation(), &Node());
        // Inactive means free, so a copy left active would never be found by GetPrisoner.
        copy.SetActive(false);
        // Numbered, so that each prisoner has a path of its own (in the state dump, in faults).
        copy.SetName(source->Object().Name() + std::to_string(i));
        _prisoners.emplace_back(copy.GetComponent<PrisonerMover>());
    }
}

void PrisonersConteiner::OnEnable() {
    if (auto* exit = _finishTrigger.Get())
        _reached = exit->Reached.Subscribe([this](PrisonerMover* p) { DeactivatePrisoner(p); });
}

void PrisonersConteiner::OnDisable() {
    _reached.Reset();
}

PrisonerMover* PrisonersConteiner::GetPrisoner() {
    // The scan follows creation order: with 0 and 1 lent, 2 goes next, but once 0 is back it goes
    // first again.
    for (const auto& ref : _prisoners) {
        PrisonerMover* prisoner = ref.Get();
        if (prisoner != nullptr && !prisoner->Object().ActiveSelf()) {
            prisoner->Object().SetActive(true);
            return prisoner;
        }
    }
    return nullptr;
}

void PrisonersConteiner::DeactivatePrisoner(PrisonerMover* prisoner) {
    if (prisoner == nullptr) return;
    prisoner->Object().SetActive(false);
    prisoner->ChangeStateSitting(false);
    prisoner->Node().SetPosition(Node().Position());
}

int PrisonersConteiner::InactiveCount() const {
    return static_cast<int>(std::count_if(_prisoners.begin(), _prisoners.end(),
                                          [](const auto& p) { return p && !p->Object().ActiveSelf(); }));
}
