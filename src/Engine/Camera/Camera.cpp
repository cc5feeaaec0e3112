/*
 * Finds the main camera in one pass, keeping the first usable unmarked camera as fallback for the
 * end.
 */
#include "Engine/Camera/Camera.h"

#include "Engine/Core/Scene.h"

namespace Engine {

Camera* Camera::Main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* c : scene.FindListed<Camera>()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        if (c->IsMarkedMain()) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace Engine
