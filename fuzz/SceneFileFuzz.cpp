// Fuzzes the scene-file loader with the game's component types: any text is checked, loaded and, when
// it loads, run for a few frames. A fault in the file is a message, never a crash or an exception.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"

namespace {

const Engine::SceneLoader& Loader() {
    static const Engine::SceneLoader loader = [] {
        Engine::ComponentRegistry components;
        RegisterAllComponents(components);
        Engine::AssetRegistry assets;
        RegisterAllAssets(assets);
        return Engine::SceneLoader(std::move(components), std::move(assets));
    }();
    return loader;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.setstate(std::ios::failbit);  // the game's warnings about odd settings, once per input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int FramesAfterLoad = 30;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto& loader = Loader();
    loader.CheckText(text, "fuzz.scene.json");
    Engine::TestWorld world;
    if (loader.LoadText(world.GetScene(), text, "fuzz.scene.json").Ok()) world.StepFrames(FramesAfterLoad);
    return 0;
}
