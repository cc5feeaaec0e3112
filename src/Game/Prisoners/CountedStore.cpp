/*
 * Lets a scene set how many bills each sale pays.
 */
#include "Game/Prisoners/CountedStore.h"

void CountedStore::Reflect(Engine::Reflector& r) {
    r.Field("_count", _count, Engine::Range::Count(1000));
}
