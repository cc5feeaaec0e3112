// "camera": the live virtual camera as the camera brain has it; null when no virtual camera is live.
#include "Engine/Camera/CameraBrain.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Core/World.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json CameraSection(const Context& context) {
    // Looked up, not made: a dump must not add a camera brain to a scene that has none.
    const auto* brain = context.world.ActiveScene().FindSystem<Engine::CameraBrain>();
    const Engine::VirtualCamera* live = brain ? brain->LiveCamera() : nullptr;
    if (!live) return nullptr;
    const Engine::SceneNode* follow = live->FollowTarget();
    return {{"live", live->Object().Path()},
            {"priority", live->Priority()},
            {"follow",
             follow ? nlohmann::ordered_json(follow->Object().Path()) : nlohmann::ordered_json(nullptr)},
            {"blending", brain->IsBlending()}};
}

}  // namespace Gaolkeeper::StateDump
