// "activeObjects": the paths of every object active in the hierarchy, depth first in scene order.
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Core/World.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {
namespace {

void Collect(const Engine::SceneNode& node, nlohmann::ordered_json& paths) {
    // An inactive object's children are inactive in the hierarchy too.
    if (!node.Object().ActiveInHierarchy()) return;
    paths.push_back(node.Object().Path());
    for (const Engine::SceneNode* child : node.Children()) Collect(*child, paths);
}

}  // namespace

nlohmann::ordered_json ActiveObjectsSection(const Context& context) {
    nlohmann::ordered_json paths = nlohmann::ordered_json::array();
    for (const Engine::SceneNode* root : context.world.ActiveScene().RootNodes()) Collect(*root, paths);
    return paths;
}

}  // namespace Gaolkeeper::StateDump
