#pragma once
// The state of a scene's placement for comparing two runs bit for bit: every node's path, world
// position and rotation, depth first.
#include <string>
#include <vector>

#include "Engine/Core/SceneNode.h"
#include "Engine/Core/SceneObject.h"

namespace TestSupport {

struct SceneSnapshot {
    std::vector<std::string> names;
    std::vector<float> values;

    void Take(const Engine::SceneNode& node) {
        names.push_back(node.Object().Path());
        const glm::vec3 p = node.Position();
        const glm::quat q = node.Rotation();
        values.insert(values.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        for (const Engine::SceneNode* child : node.Children()) Take(*child);
    }
};

}  // namespace TestSupport
