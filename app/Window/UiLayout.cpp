/*
 * Lays out canvases in their own units and maps the results to screen pixels. WorldCanvas or
 * ScreenCanvas gives a canvas its map and root rectangle; WalkNode then takes both down the tree,
 * lets Place set each element within its parent's rectangle, and calls the visitor for each active
 * object. Buttons runs this with a visitor that records button areas, first for world canvases and
 * then for screen ones, and walks only the nodes listed by ButtonPaths.
 */
#include "Window/UiLayout.h"

#include <algorithm>

#include "Engine/Camera/Camera.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"
#include "Window/CameraView.h"

namespace Gaolkeeper {

// The position leads from the anchor point to the element's centre. In a parent at (0, 0) of size
// (800, 600), anchor (0.5, 1), position (0, -50) and size (200, 40) give the centre (400, 550) and
// the minimum (300, 530).
CanvasRect UiLayout::Place(const CanvasRect& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    glm::vec2 centre = parent.min + anchor * parent.size + position;
    return {centre - size * 0.5f, size};
}

void UiLayout::Walk(Engine::Canvas& canvas, const CanvasMap& map, const CanvasRect& root,
                    const Visit& visit) {
    WalkNode(canvas.Node(), map, root, 1.0f, true, visit);
}

void UiLayout::WalkNode(Engine::SceneNode& node, const CanvasMap& map, const CanvasRect& parent,
                        float opacity, bool root, const Visit& visit, const NodeSet* only) {
    // The set must be sorted for this search. A node outside it ends the walk of its subtree, so
    // the set has to hold every ancestor of a wanted node.
    if (only && !std::binary_search(only->begin(), only->end(), &node)) return;
    auto& object = node.Object();
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    // An object without a UiRect passes its parent's rectangle on unchanged to its children.
    CanvasRect rect = parent;
    // The canvas's own rectangle is its root, given by the caller; below it each UiRect places its element.
    if (auto* ui = object.GetComponent<Engine::UiRect>(); ui && !root)
        rect = Place(parent, ui->Anchor(), ui->Position(), ui->Size());
    // Opacities multiply down the tree: a group of 0.5 inside another of 0.5 gives 0.25. The
    // parameter is a copy, so siblings are not affected.
    for (auto* group : object.GetComponents<Engine::UiGroup>())
        if (group->Enabled()) opacity *= group->Opacity();
    visit(object, map, rect, opacity);
    for (auto* child : node.Children()) WalkNode(*child, map, rect, opacity, false, visit, only);
}

// Projects the node's origin and the points one canvas pixel along its x and y; the differences
// are the screen steps of one canvas pixel. Two steps describe the whole plane only while the
// projection has no perspective.
CanvasMap UiLayout::PlaneMap(const Engine::SceneNode& node, float unit, const ViewProjection& view) {
    glm::vec2 origin(view.Project(node.TransformPoint({0, 0, 0})));
    glm::vec2 x(view.Project(node.TransformPoint({unit, 0, 0})));
    glm::vec2 y(view.Project(node.TransformPoint({0, unit, 0})));
    return {origin, x - origin, y - origin};
}

void UiLayout::WorldCanvas(Engine::Canvas& canvas, const ViewProjection& view, CanvasMap& map,
                           CanvasRect& root) {
    auto* rect = canvas.GetComponent<Engine::UiRect>();
    glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    map = PlaneMap(canvas.Node(), canvas.WorldUnitsPerPixel(), view);
    // The root is centred on the node: a size of (200, 100) runs from (-100, -50) to (100, 50).
    // Without a UiRect it shrinks to the origin, and anchors make no difference to the elements
    // right below it.
    root = {-size * 0.5f, size};
}

void UiLayout::ScreenCanvas(const Engine::Canvas& canvas, int width, int height, CanvasMap& map,
                            CanvasRect& root) {
    glm::vec2 reference = glm::max(canvas.ReferenceResolution(), glm::vec2(1.0f));
    // The smaller ratio lets the whole reference fit. A 1600x900 screen with a reference of
    // 800x600 has ratios 2 and 1.5, so the scale is 1.5 and the root about 1067x600, the spare
    // width going to the canvas. Width and height must be above 0, as the root is divided by the
    // scale.
    float scale = std::min(static_cast<float>(width) / reference.x, static_cast<float>(height) / reference.y);
    map = CanvasMap::Screen(scale, static_cast<float>(height));
    root = {{0, 0}, glm::vec2(width, height) / scale};
}

std::vector<Engine::Canvas*> UiLayout::ScreenCanvases(const SceneDrawables& drawables) {
    std::vector<Engine::Canvas*> canvases;
    for (auto* canvas : drawables.canvases)
        if (canvas->RenderSpace() == Engine::Canvas::Space::Screen) canvases.push_back(canvas);
    // Canvases of equal sort order keep the order in which they were collected.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto* a, auto* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

void UiLayout::AddButton(Engine::SceneObject& object, const CanvasMap& map, const CanvasRect& rect,
                         ButtonAreas& areas) {
    auto* button = object.GetComponent<Engine::Button>();
    if (!button || !button->Enabled()) return;
    // The corners go round the outline. All four are mapped, because a world canvas seen at an
    // angle need not stay an upright rectangle.
    const glm::vec2 corners[4] = {map(rect.min), map(rect.min + glm::vec2(rect.size.x, 0)),
                                  map(rect.min + rect.size), map(rect.min + glm::vec2(0, rect.size.y))};
    areas.Add(*button, corners);
}

UiLayout::NodeSet UiLayout::ButtonPaths(const Engine::Scene& scene) {
    NodeSet nodes;
    for (const Engine::Button* button : scene.FindListed<Engine::Button>())
        for (const Engine::SceneNode* node = &button->Node(); node; node = node->Parent())
            nodes.push_back(node);
    // Sorted by address for the binary searches; buttons with common ancestors add those more than
    // once, hence the removal of duplicates.
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

void UiLayout::Buttons(const Engine::Scene& scene, int width, int height, ButtonAreas& areas) {
    areas.Clear();
    // A walk over the whole interface would visit hundreds of labels and pictures for a dozen
    // buttons. Every button it would add lies on an active object that is not being destroyed, so
    // the scene's list of live buttons holds it, and the walk down to it passes only its ancestors:
    // walking those alone adds the same areas in the same order.
    const NodeSet paths = ButtonPaths(scene);
    SceneDrawables drawables;
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    drawables.CollectCanvases(scene, camera ? camera->CullingMask() : -1);
    auto add = [&areas](Engine::SceneObject& object, const CanvasMap& map, const CanvasRect& rect, float) {
        AddButton(object, map, rect, areas);
    };
    // World-space canvases are drawn far to near.
    ViewProjection view = CameraView::Of(camera, width, height);
    std::vector<std::pair<float, Engine::Canvas*>> world;
    for (auto* canvas : drawables.canvases)
        if (canvas->RenderSpace() == Engine::Canvas::Space::World)
            world.emplace_back(view.Project(canvas->Node().Position()).z, canvas);
    std::stable_sort(world.begin(), world.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    CanvasMap map;
    CanvasRect root;
    for (auto& [depth, canvas] : world) {
        // A canvas with no button below it is skipped before its map is worked out; WalkNode would
        // turn back at its first node anyway.
        if (!std::binary_search(paths.begin(), paths.end(), &canvas->Node())) continue;
        WorldCanvas(*canvas, view, map, root);
        WalkNode(canvas->Node(), map, root, 1.0f, true, add, &paths);
    }
    for (auto* canvas : ScreenCanvases(drawables)) {
        if (!std::binary_search(paths.begin(), paths.end(), &canvas->Node())) continue;
        ScreenCanvas(*canvas, width, height, map, root);
        WalkNode(canvas->Node(), map, root, 1.0f, true, add, &paths);
    }
}

}  // namespace Gaolkeeper
