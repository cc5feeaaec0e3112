#pragma once
// The fixed pool of prisoners: made once when the scene starts, lent to the pipeline at the bus and
// taken back, inactive, at the exit volume. Prisoners are never made per arrival.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/FinishTrigger.h"
#include "Game/Prisoners/PrisonerMover.h"

/// `_countPrisoners` copies of the template (named after it, numbered from 0), children of the pool's
/// node, inactive until lent.
class PrisonersConteiner : public Engine::Component {
public:
    static constexpr const char* TypeName = "PrisonersConteiner";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The first inactive prisoner, activated; none when every prisoner is in the pipeline.
    PrisonerMover* GetPrisoner();
    /// Takes a prisoner back: inactive, at the pool's position.
    void DeactivatePrisoner(PrisonerMover* prisoner);

    int Size() const { return static_cast<int>(_prisoners.size()); }
    int InactiveCount() const;
    const std::vector<Engine::Ref<PrisonerMover>>& All() const { return _prisoners; }

private:
    Engine::Ref<PrisonerMover> _prisoner;
    Engine::Ref<FinishTrigger> _finishTrigger;
    int _countPrisoners = 10;
    std::vector<Engine::Ref<PrisonerMover>> _prisoners;
    Engine::Subscription _reached;
};
