/*
 * Steps small scenes and checks which virtual camera drives the main camera, where the view ends
 * up and how it moves there. The brain tests share a fixture that starts its world in the
 * constructor, so the priorities, targets and blend times a test sets show their effect at the
 * next stepped frame. Results are read from the brain's live camera and the main camera's node.
 * The last test builds its own world and asks which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/CameraBrain.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// A main camera and three virtual cameras standing at x = 0, 10 and 20.
struct BrainFixture {
    TestWorld world;
    Camera& main = world.Make<Camera>("Main Camera");
    std::vector<VirtualCamera*> cams;
    BrainFixture() {
        for (int i = 0; i < 3; ++i) {
            auto& cam = world.Make<VirtualCamera>("Cam" + std::to_string(i));
            cam.Node().SetPosition({10.0f * i, 5, 0});
            cam.SetBlendTime(1.0f);
            cams.push_back(&cam);
        }
        world.Start();
    }
    CameraBrain& Brain() { return world.GetScene().System<CameraBrain>(); }
};

TEST(CameraBrainTest, TheHighestPriorityCameraGoesLive) {
    BrainFixture f;
    const int priorities[][3] = {{0, 1, 0}, {0, 0, 5}, {3, 2, 1}, {-1, -2, -3}};
    for (const auto& p : priorities) {
        for (int i = 0; i < 3; ++i) f.cams[i]->SetPriority(p[i]);
        f.world.StepFrames(1);
        // std::max_element gives the first of the highest values, and no row ties for the highest:
        // {-1, -2, -3} yields 0, so a negative priority can win as well.
        const int best = static_cast<int>(std::max_element(p, p + 3) - p);
        EXPECT_EQ(f.Brain().LiveCamera(), f.cams[best]) << p[0] << p[1] << p[2];
        EXPECT_TRUE(f.cams[best]->IsLive());
    }
    // A disabled camera is out of the running, whatever its priority.
    f.cams[0]->SetPriority(9);
    // The last row left cameras 1 and 2 at -2 and -3, so with camera 0 out despite its 9, camera 1
    // is next.
    f.cams[0]->SetEnabled(false);
    f.world.StepFrames(1);
    EXPECT_EQ(f.Brain().LiveCamera(), f.cams[1]);
}

TEST(CameraBrainTest, TheFirstLiveCameraIsCutToAndLaterSwitchesBlendOverTheBlendTime) {
    BrainFixture f;
    f.cams[0]->SetPriority(1);
    f.world.StepFrames(1);
    EXPECT_FALSE(f.Brain().IsBlending());
    // One frame is far shorter than the one-second blend time, so standing exactly at camera 0
    // already shows that no blend was run.
    EXPECT_EQ(f.main.Node().Position(), glm::vec3(0, 5, 0));

    f.cams[0]->SetPriority(0);
    f.cams[2]->SetPriority(1);
    f.world.StepSeconds(0.5);
    EXPECT_TRUE(f.Brain().IsBlending());
    EXPECT_NEAR(f.main.Node().Position().x, 10.0f, 0.5f);  // halfway, smoothly
    f.world.StepSeconds(0.5);
    EXPECT_FALSE(f.Brain().IsBlending());
    EXPECT_EQ(f.main.Node().Position(), glm::vec3(20, 5, 0));
}

TEST(CameraBrainTest, AVirtualCameraFollowsItsTargetAndLooksAtItsOther) {
    BrainFixture f;
    auto& player = f.world.CreateObject("Player");
    f.world.StepFrames(1);
    player.Node().SetPosition({3, 0, 4});
    f.cams[1]->SetPriority(1);
    f.cams[1]->SetFollowTarget(&player.Node());
    f.cams[1]->SetLookAtTarget(&player.Node());
    f.cams[1]->SetOffset({0, 10, -10});
    f.cams[1]->SetBlendTime(0.0f);  // cut
    f.world.StepFrames(1);
    EXPECT_EQ(f.main.Node().Position(), glm::vec3(3, 10, -6));
    // The way from camera to player is the offset negated. The dot product of two unit vectors is
    // 1 only when they point the same way.
    const glm::vec3 toPlayer = glm::normalize(glm::vec3(0, -10, 10));
    EXPECT_NEAR(glm::dot(f.main.Node().Forward(), toPlayer), 1.0f, 1e-5f);
}

TEST(CameraTest, TheMainCameraIsTheOneMarkedMainElseTheFirst) {
    TestWorld world;
    EXPECT_EQ(Camera::Main(world.GetScene()), nullptr);
    auto& ui = world.Make<Camera>("UI Camera");
    auto& main = world.Make<Camera>("Main Camera");
    FieldCollector fields;
    // The collected fields point into the camera itself, so writing through the first one changes
    // it. This relies on Reflect naming a bool first.
    ui.Reflect(fields);
    *std::get<bool*>(fields.fields.front().second.value) = false;  // "_main"
    world.Start();
    EXPECT_EQ(Camera::Main(world.GetScene()), &main);
    main.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(world.GetScene()), &ui);

    // 128 is 1 << 7, so bit 7 alone is set.
    ui.SetCullingMask(128);
    EXPECT_TRUE(ui.RendersLayer(7));
    EXPECT_FALSE(ui.RendersLayer(0));
}

}  // namespace
