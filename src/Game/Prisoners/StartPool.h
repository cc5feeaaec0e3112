#pragma once
// The first queue of the pipeline: while the bus door is open it takes one prisoner from the pool per
// `_spawnTimeOut`, in the dirty outfit, and lines it up; its sending task moves prisoners on.
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/PrisonersConteiner.h"
#include "Game/Prisoners/QueueHandler.h"

/// A pool with every prisoner in the pipeline gives none; the start pool tries again next period.
class StartPool : public QueueHandler {
public:
    static constexpr const char* TypeName = "StartPool";

    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    void SetWorking(bool working) { _isWorking = working; }
    bool IsWorking() const { return _isWorking; }
    /// The pool it takes prisoners from, if one is set.
    const PrisonersConteiner* Pool() const { return _prisonersConteiner.Get(); }

private:
    Engine::Task Spawn();
    void SpawnOnce();

    Engine::Ref<PrisonersConteiner> _prisonersConteiner;
    bool _isWorking = false;
};
