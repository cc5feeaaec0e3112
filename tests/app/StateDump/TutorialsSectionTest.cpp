// The tutorials and the camera in the state dump.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Camera/VirtualCamera.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"
#include "StateDump/StateDump.h"

// Loads the map file into an empty test world with the game's own scene loader, runs a single
// frame and compares the dump with the state of a game in which nothing has been collected yet.
TEST(TutorialsSection, ANewPrisonMapIsCollectingTheMoneyWithArrowZeroAndThePlayersCameraLive) {
    Engine::TestWorld world;
    const auto file = std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
    const auto result = MakeGameSceneLoader().LoadFile(world.GetScene(), file);
    ASSERT_TRUE(result.Ok()) << result.Message();
    world.StepFrames(1);
    const Gaolkeeper::StateDump::Context context{world.GetWorld(), world.Prefs()};
    // Arrow 0 and a null arrow are different answers here: the first tutorial has arrow 0 while
    // the global one, still waiting, has none. The whole object is compared, so a new key in the
    // dump must be added here as well.
    EXPECT_EQ(Gaolkeeper::StateDump::Dump(context)["tutorials"],
              nlohmann::ordered_json::parse(
                  R"({"first": {"step": "collectMoney", "completed": false, "arrow": 0},
                      "global": {"step": "waiting", "completed": false, "arrow": null, "arrowLevel": 0,
                                 "tutorialLevel": 0, "poolLevel": 0, "pointer": null}})"));
    EXPECT_EQ(Gaolkeeper::StateDump::Dump(context)["camera"]["live"], "/CameraRig/PlayerCam");
}

TEST(CameraSection, ShowsTheLiveVirtualCameraAndNullWithoutOne) {
    Engine::TestWorld world;
    const Gaolkeeper::StateDump::Context context{world.GetWorld(), world.Prefs()};
    // The world is started while it holds no virtual camera, which is the case that must dump as
    // null.
    world.Start();
    EXPECT_TRUE(Gaolkeeper::StateDump::Dump(context)["camera"].is_null());
    auto& low = world.Make<Engine::VirtualCamera>("Low");
    auto& high = world.Make<Engine::VirtualCamera>("High");
    high.SetPriority(1);
    // `Low` serves both as the rival camera and as the follow target, so `live` and `follow` must
    // name different nodes and a mix-up of the two would show.
    high.SetFollowTarget(&low.Node());
    world.StepFrames(2);
    const auto camera = Gaolkeeper::StateDump::Dump(context)["camera"];
    EXPECT_EQ(camera["live"], "/High");
    EXPECT_EQ(camera["priority"], 1);
    EXPECT_EQ(camera["follow"], "/Low");
}
