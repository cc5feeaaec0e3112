#include "Engine/Testing/TestWorld.h"

#include "Engine/Core/FaultReport.h"

namespace Engine {

TestWorld::TestWorld(std::uint64_t seed, std::shared_ptr<PreferenceStore> prefs)
    : _world(prefs ? std::move(prefs) : std::make_shared<MemoryPreferenceStore>(), seed), _runner(_world) {
    // Tests see an error out of a component as it was raised, not contained.
    _world.Service<FaultReport>().SetStrict(true);
    GetScene().BeginLoading();
}

}  // namespace Engine
