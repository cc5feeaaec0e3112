// The pop-in of things that come into view.
#include <gtest/gtest.h>

#include "Engine/Core/SceneNode.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/PopIn.h"

namespace {

using Brenvik::IdleGame::PopIn;

TEST(PopIn, GrowsPastItsScaleAndSettlesOnItAndANodeLeftAtZeroSettlesOnOne) {
    struct Case {
        glm::vec3 scale;
        glm::vec3 settled;
    };
    for (const Case c : {Case{glm::vec3(2.0f), glm::vec3(2.0f)}, Case{glm::vec3(0.0f), glm::vec3(1.0f)}}) {
        Engine::TestWorld world;
        Engine::SceneObject& object = world.CreateObject("Zone");
        object.Node().SetLocalScale(c.scale);
        object.SetActive(false);
        world.Start();

        // Returns the scale the node had before the call, then leaves it active at zero scale, so
        // nothing flashes at full size before the growth begins.
        EXPECT_EQ(PopIn(object.Node(), glm::vec3(1.2f), 0.5f), c.scale);
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_EQ(object.Node().LocalScale(), glm::vec3(0.0f));
        world.StepSeconds(0.5);
        // The peak is the scale passed in, not a multiple of the node's own: 1.2 for the node of
        // scale 2 as well.
        EXPECT_NEAR(object.Node().LocalScale().x, 1.2f, 0.05f);
        world.StepSeconds(0.6);
        EXPECT_EQ(object.Node().LocalScale(), c.settled);
    }
}

}  // namespace
