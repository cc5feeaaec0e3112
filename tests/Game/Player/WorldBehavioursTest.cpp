// The small world and camera behaviours: the guide arrow's turner, labels facing the camera, the
// camera that draws one render layer, and the camera that renders depth.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Camera/Camera.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Player/Billboard.h"
#include "Game/Player/EnableDepth.h"
#include "Game/Player/GUIRotator.h"
#include "Game/Player/LayersSwitcher.h"
#include "IdleGame/SetSetting.h"

namespace {

using TestSupport::SetSetting;

// How closely the node's forward axis points from it at `target` (1: exactly).
float Facing(const Engine::SceneNode& node, glm::vec3 target) {
    // Both vectors have length 1, so the result is the cosine of the angle between them: 0.999 is
    // within about 2.6 degrees, and -1 points straight away. The target must not be at the node
    // itself, where there is no direction to normalize.
    return glm::dot(node.Forward(), glm::normalize(target - node.Position()));
}

TEST(GUIRotatorTest, TheArrowFacesItsTargetWhileItHasOneAndKeepsItsDirectionAfter) {
    Engine::TestWorld world;
    auto& arrow = world.CreateObject("Arrow");
    auto& target = world.CreateObject("Target");
    target.Node().SetPosition({5, 0, -5});
    auto& rotator = world.Make<GUIRotator>("Rotator");
    SetSetting(rotator, "_arrow", &arrow.Node());
    world.Start();
    rotator.ChangeTarget(&target.Node());
    world.StepFrames(2);
    EXPECT_GT(Facing(arrow.Node(), target.Node().Position()), 0.999f);

    rotator.ChangeTarget(nullptr);
    // The mirror image of the first place about the arrow at the origin, so an arrow that has kept
    // its direction now points exactly away.
    target.Node().SetPosition({-5, 0, 5});
    world.StepFrames(2);
    EXPECT_LT(Facing(arrow.Node(), target.Node().Position()), -0.999f) << "no target, no turning";
}

// Moves the camera between frames and gives the label a single frame to face it, so the turn may
// not lag behind by a frame.
TEST(BillboardTest, ALabelTurnsToTheCameraAfterEverythingHasMoved) {
    Engine::TestWorld world;
    auto& camera = world.Make<Engine::Camera>("Main Camera");
    camera.Node().SetPosition({0, 10, -10});
    auto& label = world.Make<Billboard>("Label");
    world.Start();
    world.StepFrames(1);
    EXPECT_GT(Facing(label.Node(), camera.Node().Position()), 0.999f);
    camera.Node().SetPosition({10, 10, 0});
    world.StepFrames(1);
    EXPECT_GT(Facing(label.Node(), camera.Node().Position()), 0.999f);
}

TEST(CameraSetupTest, OneCameraDrawsRenderLayerSevenOnlyWhateverSetsItsMaskAndAnotherRendersDepth) {
    Engine::TestWorld world;
    auto& overlay = world.Make<Engine::Camera>("OverlayCamera");
    auto& switcher = world.Make<LayersSwitcher>("Layers");
    SetSetting(switcher, "_camera", &overlay);
    auto& depth = world.CreateObject("DepthCamera");
    auto& depthCamera = *depth.AddComponent<Engine::Camera>();
    depth.AddComponent<EnableDepth>();
    world.Start();
    world.StepFrames(1);
    // 128 is 1 << 7, the bit of layer 7 alone.
    EXPECT_EQ(overlay.CullingMask(), 128);
    // A mask of -1 has every bit set; the switcher must write its own again while running, not
    // just at the start.
    overlay.SetCullingMask(-1);
    world.StepFrames(1);
    EXPECT_EQ(overlay.CullingMask(), 128);
    EXPECT_TRUE(depthCamera.DepthTexture());
    // EnableDepth acts on the camera of its own object and leaves the other one as it was.
    EXPECT_FALSE(overlay.DepthTexture());
}

}  // namespace
