/*
 * Sorts the live drawables of a scene into lists by kind, along either of two routes that share
 * Reset and OnLayer. Collect walks the node tree from the roots and fills all the lists.
 * CollectCanvases reads the scene's flat list instead, and Outermost works out by looking upwards
 * from a canvas what Visit knows from the flag it passes downwards, so a rule changed in one has
 * to change in the other. The lists hold plain pointers that own nothing, so they must not outlive
 * the scene's components.
 */
#include "Window/SceneDrawables.h"

namespace Gaolkeeper {

void SceneDrawables::Collect(const Engine::Scene& scene, int cullingMask) {
    Reset(cullingMask);
    for (const auto* root : scene.RootNodes()) Visit(*root, false);
}

void SceneDrawables::Visit(const Engine::SceneNode& node, bool insideCanvas) {
    const auto& object = node.Object();
    // Returning here skips the whole subtree, so children of an inactive object are not collected
    // even when active themselves.
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    const bool onLayer = OnLayer(object);
    for (const auto& component : object.Components()) {
        if (!component->Enabled() || component->IsDestroying()) continue;
        auto* c = component.get();
        if (auto* mesh = dynamic_cast<Engine::MeshRenderer*>(c)) {
            if (onLayer) meshes.push_back(mesh);
        } else if (auto* label = dynamic_cast<Engine::TextLabel*>(c)) {
            if (onLayer) labels.push_back(label);
        } else if (auto* canvas = dynamic_cast<Engine::Canvas*>(c)) {
            const bool shown = onLayer || canvas->RenderSpace() == Engine::Canvas::Space::Screen;
            if (!insideCanvas && shown) canvases.push_back(canvas);
            // Set even when the canvas itself is off the layer, so canvases nested in it stay out
            // too. The flag is this call's own copy: it reaches later components and children, not
            // siblings.
            insideCanvas = true;
        } else if (auto* joystick = dynamic_cast<Engine::Joystick*>(c)) {
            joysticks.push_back(joystick);
        }
    }
    for (const auto* child : node.Children()) Visit(*child, insideCanvas);
}

void SceneDrawables::Reset(int cullingMask) {
    _cullingMask = cullingMask;
    meshes.clear();
    labels.clear();
    canvases.clear();
    joysticks.clear();
}

bool SceneDrawables::OnLayer(const Engine::SceneObject& object) const {
    // Mask 5 (binary 101) holds layers 0 and 2: 5 >> 2 leaves 1, while 5 >> 1 leaves 2, whose
    // lowest bit is clear. The layer must be within 0 to 31 for the shift to be defined.
    return ((static_cast<unsigned>(_cullingMask) >> object.Layer()) & 1u) != 0;
}

void SceneDrawables::CollectCanvases(const Engine::Scene& scene, int cullingMask) {
    Reset(cullingMask);
    for (auto* component : scene.Listed()) {
        auto* canvas = Engine::Scene::ListedAs<Engine::Canvas>(component);
        if (!canvas || !Outermost(*canvas)) continue;
        if (OnLayer(canvas->Object()) || canvas->RenderSpace() == Engine::Canvas::Space::Screen)
            canvases.push_back(canvas);
    }
}

bool SceneDrawables::Outermost(const Engine::Canvas& canvas) {
    if (!canvas.Enabled() || canvas.IsDestroying()) return false;
    auto live = [](const Engine::Component& c) {
        return c.Type().listed && c.Enabled() && !c.IsDestroying() &&
               Engine::Scene::ListedAs<const Engine::Canvas>(&c);
    };
    for (const auto& component : canvas.Object().Components()) {
        // Only components before this one can make it nested, which is the order Visit meets them
        // in.
        if (component.get() == &canvas) break;
        if (live(*component)) return false;
    }
    for (const Engine::SceneNode* node = &canvas.Node(); node; node = node->Parent()) {
        const auto& object = node->Object();
        if (!object.ActiveSelf() || object.IsDestroying()) return false;
        if (node == &canvas.Node()) continue;
        for (const auto& component : object.Components())
            if (live(*component)) return false;
    }
    return true;
}

}  // namespace Gaolkeeper
