// The view the window draws through: the main camera as the camera brain placed it, shown
// orthographically at the scale its lens has at the ground.
#include <gtest/gtest.h>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Testing/TestWorld.h"
#include "Window/CameraView.h"

namespace {

using Gaolkeeper::CameraView;
using Gaolkeeper::ViewProjection;

TEST(CameraView, APerspectiveLensIsFramedAtTheGroundItLooksAt) {
    // Straight down from 10 units with a 90 degree lens: 10 units either side of the centre.
    glm::quat down = Engine::SceneNode::QuatFromEuler({90, 0, 0});
    EXPECT_NEAR(ViewProjection::HalfHeightForPerspective({0, 10, 0}, down, 90.0f), 10.0f, 1e-4f);
    // Tilted 30 degrees down from 5 units: the ground point is 10 units away along the view.
    glm::quat tilted = Engine::SceneNode::QuatFromEuler({30, 0, 0});
    EXPECT_NEAR(ViewProjection::HalfHeightForPerspective({0, 5, 0}, tilted, 60.0f),
                10.0f * std::tan(glm::radians(30.0f)), 1e-4f);
    // Looking at the sky there is no ground point: the fallback distance frames the view.
    glm::quat up = Engine::SceneNode::QuatFromEuler({-20, 0, 0});
    EXPECT_NEAR(ViewProjection::HalfHeightForPerspective({0, 5, 0}, up, 90.0f, 7.0f), 7.0f, 1e-4f);
}

TEST(CameraView, ProjectsTheCameraAxesToTheScreenAxes) {
    ViewProjection view({0, 0, -10}, glm::quat(1, 0, 0, 0), 5.0f, 200, 100);
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 10.0f);
    glm::vec3 centre = view.Project({0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 100.0f);
    EXPECT_FLOAT_EQ(centre.y, 50.0f);
    EXPECT_FLOAT_EQ(centre.z, 10.0f);
    glm::vec3 upRight = view.Project({1, 2, 3});
    EXPECT_FLOAT_EQ(upRight.x, 110.0f);  // +x is right
    EXPECT_FLOAT_EQ(upRight.y, 30.0f);   // +y is up, screen y grows down
    EXPECT_FLOAT_EQ(upRight.z, 13.0f);   // farther along the view
}

TEST(CameraView, FollowsTheMainCameraTheBrainMoves) {
    Engine::TestWorld w;
    auto& player = w.CreateObject("Player");
    auto& camera = w.Make<Engine::Camera>("Main Camera");
    camera.SetProjection(Engine::Camera::Projection::Orthographic);
    camera.Node().SetEulerAngles({50, 0, 0});
    auto& follow = w.Make<Engine::VirtualCamera>("Follow");
    follow.SetFollowTarget(&player.Node());
    follow.SetOffset({0, 10, -8.4f});
    follow.Node().SetEulerAngles({50, 0, 0});
    w.Start();

    for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(6, 0, -3), glm::vec3(-4, 0, 9)}) {
        player.Node().SetPosition(at);
        w.StepFrames(1);
        glm::vec3 p = CameraView::Of(w.GetScene(), 400, 800).Project(at);
        EXPECT_NEAR(p.x, 200.0f, 1e-3f) << at.x << ", " << at.z;
        EXPECT_NEAR(p.y, 400.0f - 0.0f, 1.0f) << "the followed player stays where the offset puts it";
    }
}

TEST(CameraView, WithoutACameraADefaultTiltedViewLooksAtTheOrigin) {
    Engine::TestWorld w;
    w.Start();
    ViewProjection view = CameraView::Of(w.GetScene(), 300, 600);
    EXPECT_GT(view.Forward().z, 0.0f);
    EXPECT_LT(view.Forward().y, 0.0f);
    glm::vec3 origin = view.Project({0, 0, 0});
    EXPECT_NEAR(origin.x, 150.0f, 1e-3f);
    EXPECT_GT(origin.y, 0.0f);
    EXPECT_LT(origin.y, 600.0f);
}

}  // namespace
