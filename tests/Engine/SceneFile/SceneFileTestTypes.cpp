/*
 * Fills a component registry and an asset registry with the test types and moves both into the
 * scene loader it hands back.
 */
#include "SceneFileTestTypes.h"

namespace SceneFileTests {

Engine::SceneLoader TestLoader() {
    Engine::ComponentRegistry components;
    components.Add<Sink>();
    components.Add<BigSink>();
    components.Add<Drain>();
    components.Add<Probe>();
    components.Add<LateProbe>();
    Engine::AssetRegistry assets;
    assets.Add<TestLadder>("TestLadder");
    assets.Add<TestMaterial>("TestMaterial");
    return Engine::SceneLoader(std::move(components), std::move(assets));
}

}  // namespace SceneFileTests
