/*
 * Runs one loader over a list of scene files and goes on past a faulty one, so a single run
 * reports them all.
 */
#include "GameScenes.h"

#include <ostream>

#include "GameComponents.h"

namespace Gaolkeeper {

int CheckSceneFiles(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) {
    const auto loader = ::MakeGameSceneLoader();
    int faulty = 0;
    for (const auto& file : files) {
        auto faults = loader.Check(file);
        if (faults.empty()) {
            out << file.string() << ": sound\n";
            continue;
        }
        // Counts files, not faults; an empty list leaves it 0 and passes.
        ++faulty;
        err << Engine::JoinErrors(faults) << "\n";
        out << file.string() << ": " << faults.size() << (faults.size() == 1 ? " fault\n" : " faults\n");
    }
    return faulty == 0 ? 0 : 1;
}

}  // namespace Gaolkeeper
