// "tutorials": the first tutorial's step and the arrow it shows; null in a scene without one.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Guidance/Tutorial.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json TutorialsSection(const Context& context) {
    const auto* tutorial = context.world.ActiveScene().FindComponent<Tutorial>(true);
    if (!tutorial) return nullptr;
    const int arrow = tutorial->ActiveArrow();
    return {{"first",
             {{"step", tutorial->Step()},
              {"completed", tutorial->IsTutorialCompleted()},
              {"arrow", arrow < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(arrow)}}}};
}

}  // namespace Gaolkeeper::StateDump
