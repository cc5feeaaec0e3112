// gaolkeeper-scene-check FILE...: checks scene files with every component type and asset kind the
// game registers, prints each fault on its own line to standard error and a verdict per file to
// standard output. Exits 0 when every file is sound, 1 when one is not, 2 when called wrongly.
#include <iostream>
#include <string_view>

#include "Engine/SceneFile/SceneLoader.h"
#include "GameComponents.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
        (argc < 2 ? std::cerr : std::cout) << "usage: gaolkeeper-scene-check FILE...\n"
                                              "Checks scene files and prints every fault found.\n";
        return argc < 2 ? 2 : 0;
    }
    Engine::ComponentRegistry components;
    RegisterAllComponents(components);
    Engine::AssetRegistry assets;
    RegisterAllAssets(assets);
    const Engine::SceneLoader loader(std::move(components), std::move(assets));
    bool allSound = true;
    for (int i = 1; i < argc; ++i) {
        auto faults = loader.Check(argv[i]);
        if (faults.empty()) {
            std::cout << argv[i] << ": sound\n";
            continue;
        }
        allSound = false;
        std::cerr << Engine::JoinErrors(faults) << "\n";
        std::cout << argv[i] << ": " << faults.size() << (faults.size() == 1 ? " fault\n" : " faults\n");
    }
    return allSound ? 0 : 1;
}
