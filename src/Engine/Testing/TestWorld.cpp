#include "Engine/Testing/TestWorld.h"

namespace Engine {

TestWorld::TestWorld(std::uint64_t seed, std::shared_ptr<PreferenceStore> prefs)
    : _world(prefs ? std::move(prefs) : std::make_shared<MemoryPreferenceStore>(), seed), _runner(_world) {
    GetScene().BeginLoading();
}

}  // namespace Engine
