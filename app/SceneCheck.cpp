// gaolkeeper-scene-check FILE...: checks scene files with every component type and asset kind the
// game registers, prints each fault on its own line to standard error and a verdict per file to
// standard output. Exits 0 when every file is sound, 1 when one is not, 2 when called wrongly.
#include <iostream>
#include <string_view>

#include "GameScenes.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
        (argc < 2 ? std::cerr : std::cout) << "usage: gaolkeeper-scene-check FILE...\n"
                                              "Checks scene files and prints every fault found.\n";
        return argc < 2 ? 2 : 0;
    }
    return Gaolkeeper::CheckSceneFiles({argv + 1, argv + argc}, std::cout, std::cerr);
}
