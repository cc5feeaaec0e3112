/*
 * Feeds the queue on a timer: one task admits a prisoner per period while a second passes queued
 * prisoners on, both started together.
 */
#include "Game/Prisoners/StartPool.h"

void StartPool::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_prisonersConteiner", _prisonersConteiner);
}

void StartPool::Start() {
    StartTask(Spawn());
    StartTask(SendToQueue(Queues()));
}

Engine::Task StartPool::Spawn() {
    while (true) {
        co_await Engine::Wait::Seconds(SpawnTimeOut());
        SpawnOnce();
    }
}

void StartPool::SpawnOnce() {
    PrisonersConteiner* pool = _prisonersConteiner.Get();
    // These checks come before `GetPrisoner`, so a stopped or full queue draws no prisoner from
    // the pool.
    if (!_isWorking || !HasRoom() || pool == nullptr) return;
    PrisonerMover* prisoner = pool->GetPrisoner();
    if (prisoner == nullptr) return;
    prisoner->EnableDirtySuit();
    Admit(*prisoner);
    if (PrisonerMover* head = Head(); head != nullptr && FirstPoint() != nullptr)
        head->SetTarget(*FirstPoint(), glm::vec3(0.0f), &FirstPoint()->Node());
}
