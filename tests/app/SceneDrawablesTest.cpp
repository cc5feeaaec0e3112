// The canvases a button layout takes from the scene's list must be those the frame's walk draws,
// in the same order: outermost live canvases only, world ones on the camera's layers.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/Canvas.h"
#include "Window/SceneDrawables.h"

namespace {

using Engine::Canvas;

Canvas& MakeCanvas(Engine::TestWorld& w, const char* name, Engine::SceneNode* parent, Canvas::Space space,
                   int layer = 0) {
    auto& canvas = w.Make<Canvas>(name, parent);
    canvas.SetRenderSpace(space);
    canvas.Object().SetLayer(layer);
    return canvas;
}

std::vector<Canvas*> Walked(const Engine::Scene& scene, int mask) {
    Gaolkeeper::SceneDrawables drawables;
    drawables.Collect(scene, mask);
    return drawables.canvases;
}

std::vector<Canvas*> Listed(const Engine::Scene& scene, int mask) {
    Gaolkeeper::SceneDrawables drawables;
    drawables.CollectCanvases(scene, mask);
    return drawables.canvases;
}

TEST(SceneDrawablesTest, TheListedCanvasesAreTheOutermostLiveOnesTheWalkFinds) {
    Engine::TestWorld w;
    auto& hud = MakeCanvas(w, "Hud", nullptr, Canvas::Space::Screen, 5);
    MakeCanvas(w, "Nested", &hud.Node(), Canvas::Space::Screen);
    hud.Object().AddComponent<Canvas>();  // drawn as part of the first
    auto& label = MakeCanvas(w, "Label", nullptr, Canvas::Space::World, 3);
    // A disabled canvas does not hold the one under it, nor a second canvas on its own object.
    auto& off = MakeCanvas(w, "Off", nullptr, Canvas::Space::World);
    off.SetEnabled(false);
    auto& second = *off.Object().AddComponent<Canvas>();
    second.SetRenderSpace(Canvas::Space::World);
    auto& under = MakeCanvas(w, "Under", &off.Node(), Canvas::Space::Screen);
    auto& hidden = w.CreateObject("Hidden");
    MakeCanvas(w, "InHidden", &hidden.Node(), Canvas::Space::Screen);
    hidden.SetActive(false);
    auto& going = w.CreateObject("Going");
    MakeCanvas(w, "InGoing", &going.Node(), Canvas::Space::Screen);
    auto& late = MakeCanvas(w, "Late", nullptr, Canvas::Space::Screen);
    w.Start();
    w.GetScene().Destroy(going);

    const Engine::Scene& scene = w.GetScene();
    EXPECT_EQ(Listed(scene, -1), (std::vector<Canvas*>{&hud, &label, &second, &late}));
    // Off the camera's layers a world canvas is not drawn; a screen canvas always is.
    EXPECT_EQ(Listed(scene, 1), (std::vector<Canvas*>{&hud, &second, &late}));

    // Moving a canvas to the front of the scene, or out from under another, changes what is drawn.
    late.Node().SetSiblingIndex(0);
    under.Node().SetParent(&label.Node());
    second.SetEnabled(false);
    for (int mask : {-1, 1, 1 << 3, 0})
        EXPECT_EQ(Listed(scene, mask), Walked(scene, mask)) << "mask " << mask;
    EXPECT_EQ(Listed(scene, -1), (std::vector<Canvas*>{&late, &hud, &label}));
    under.Node().SetParent(nullptr);
    EXPECT_EQ(Listed(scene, -1), (std::vector<Canvas*>{&late, &hud, &label, &under}));
    EXPECT_EQ(Listed(scene, -1), Walked(scene, -1));
}

}  // namespace
