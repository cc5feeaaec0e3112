// "tutorials": the first tutorial's step and the arrow it shows, the map-wide tutorial's counters
// and where its pointer points; null in a scene without a first tutorial.
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Core/World.h"
#include "Game/Guidance/GlobalTutorial.h"
#include "Game/Guidance/Tutorial.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

namespace {

// Zero is a valid index, so only negative values become null: -1 gives null, 0 gives 0.
nlohmann::ordered_json IndexOrNull(int index) {
    return index < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(index);
}

// Takes a reference, so the caller deals with a missing tutorial. "arrow" goes through
// IndexOrNull, while the level counters are written as they are, negative or not.
nlohmann::ordered_json GlobalSection(const GlobalTutorial& tutorial) {
    const Engine::SceneNode* target = tutorial.PointerTarget();
    return {{"step", tutorial.Step()},
            {"completed", tutorial.IsCompleted()},
            {"arrow", IndexOrNull(tutorial.ActiveArrow())},
            {"arrowLevel", tutorial.CurrentArrow()},
            {"tutorialLevel", tutorial.CurrentLevelBuyZone()},
            {"poolLevel", tutorial.CurrentPool()},
            {"pointer",
             target ? nlohmann::ordered_json(target->Object().Path()) : nlohmann::ordered_json(nullptr)}};
}

}  // namespace

nlohmann::ordered_json TutorialsSection(const Context& context) {
    const Engine::Scene& scene = context.world.ActiveScene();
    const auto* tutorial = scene.FindComponent<Tutorial>(true);
    // Without a first tutorial the whole section is null, even if the scene has a GlobalTutorial.
    if (!tutorial) return nullptr;
    // The outer braces hold a single pair, "first" and its value, and the inner ones hold that
    // value's three pairs. Dropping a level would change the shape of the JSON.
    nlohmann::ordered_json out = {{"first",
                                   {{"step", tutorial->Step()},
                                    {"completed", tutorial->IsTutorialCompleted()},
                                    {"arrow", IndexOrNull(tutorial->ActiveArrow())}}}};
    const auto* global = scene.FindComponent<GlobalTutorial>(true);
    // The key is written even when there is no map-wide tutorial, so readers find null and not a
    // missing member.
    out["global"] = global ? GlobalSection(*global) : nlohmann::ordered_json(nullptr);
    return out;
}

}  // namespace Gaolkeeper::StateDump
