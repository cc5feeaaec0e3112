#pragma once
// Lays out the interface trees of a frame as the window draws them, without drawing: where each
// canvas maps to the screen, in which order canvases come, and the rectangle of every element
// (UiRect's anchor and position read with y up). The renderer draws along this walk; a headless
// game uses it to find where its buttons are.
#include <functional>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Window/ButtonAreas.h"
#include "Window/CanvasMap.h"
#include "Window/SceneDrawables.h"
#include "Window/ViewProjection.h"

namespace Gaolkeeper {

class UiLayout {
public:
    /// One element on the walk: its object, its rectangle and the opacity its groups give it.
    using Visit =
        std::function<void(Engine::SceneObject&, const CanvasMap&, const CanvasRect&, float opacity)>;

    /// The rectangle of an element with this anchor, position and size inside `parent`.
    static CanvasRect Place(const CanvasRect& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    /// Walks `canvas` and everything under it (a canvas nested in it as part of it), its root
    /// rectangle `root` mapped to the screen by `map`, parents before children; inactive objects and
    /// what is under them are left out.
    static void Walk(Engine::Canvas& canvas, const CanvasMap& map, const CanvasRect& root,
                     const Visit& visit);

    /// The map of a world-space canvas or label plane of `node` (its local x and y, `unit` local
    /// units to one drawing unit) through `view`.
    static CanvasMap PlaneMap(const Engine::SceneNode& node, float unit, const ViewProjection& view);
    /// A world-space canvas's map and root rectangle.
    static void WorldCanvas(Engine::Canvas& canvas, const ViewProjection& view, CanvasMap& map,
                            CanvasRect& root);
    /// A screen-space canvas's map and root rectangle on a `width` x `height` screen: the whole
    /// canvas stays on screen, scaled by the tighter of the two sides.
    static void ScreenCanvas(const Engine::Canvas& canvas, int width, int height, CanvasMap& map,
                             CanvasRect& root);
    /// The screen-space canvases of `drawables` in drawing order (by sort order, scene order on ties).
    static std::vector<Engine::Canvas*> ScreenCanvases(const SceneDrawables& drawables);

    /// Where the buttons of the active scene of `world` lie on a `width` x `height` screen, as the
    /// window's next frame would draw them (world-space canvases under the screen's, both in
    /// drawing order).
    static void Buttons(const Engine::Scene& scene, int width, int height, ButtonAreas& areas);
    /// Adds `object`'s button, if it has an enabled one, over `rect`.
    static void AddButton(Engine::SceneObject& object, const CanvasMap& map, const CanvasRect& rect,
                          ButtonAreas& areas);

private:
    /// Nodes in address order; a walk given them leaves out every other node and what is under it.
    using NodeSet = std::vector<const Engine::SceneNode*>;

    static void WalkNode(Engine::SceneNode& node, const CanvasMap& map, const CanvasRect& parent,
                         float opacity, bool root, const Visit& visit, const NodeSet* only = nullptr);
    /// Every node from a live button up to the top of the scene: only they can hold a button's area.
    static NodeSet ButtonPaths(const Engine::Scene& scene);
};

}  // namespace Gaolkeeper
