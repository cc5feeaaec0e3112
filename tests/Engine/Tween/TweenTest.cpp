/*
 * Drives tweens and sequences through a TestWorld in steps of 1/60 s and checks what they leave on
 * nodes and UI components. A test usually creates a tween through Tweens, sets ease, loops and
 * callback on the returned handle, advances the world, and compares the target's value and the
 * callback count. Values on the way are compared with a tolerance, end values mostly exactly.
 * Further tests cover finishing against killing, destroyed targets, the shared default ease and
 * calls that must throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"

using namespace Engine;

namespace {

// For values partway through a tween, where float rounding shows. Where a tween has ended, the
// tests mostly use EXPECT_EQ instead, because the end must be the given value itself.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// For unit quaternions the angle is twice the arc cosine of their dot product. The absolute value
// is needed because q and -q are the same rotation, and the cap at 1 because rounding can push the
// product just above it, where acos gives NaN.
float AngleBetween(glm::quat a, glm::quat b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A started world with one object to animate.
struct TweenFixture {
    TestWorld world;
    // The order of these members matters: the item is made by the world, and the node is taken
    // from the item.
    SceneObject& item = world.CreateObject("Item");
    SceneNode& node = item.Node();
    TweenFixture() { world.Start(); }
    // Frames of 1/60 s for `seconds` of game time.
    void Step(double seconds) { world.StepFrames(static_cast<std::uint64_t>(std::llround(seconds * 60))); }
};

TEST(TweenTest, LocalMoveEndsExactlyOnItsTargetAtItsDurationAndCompletesOnce) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::InOutFlash}) {
        TweenFixture f;
        f.node.SetLocalPosition({1, 2, 3});
        const glm::vec3 target{4, -1, 0.5f};
        int completed = 0;
        Tweens::LocalMove(f.node, target, 0.15f).SetEase(ease).OnComplete([&] { ++completed; });

        // 8 frames are about 0.133 s, just short of the duration. Nine steps of 1/60 s need not
        // add up to exactly the float 0.15, yet the tween has to end on the ninth frame and not a
        // frame late.
        f.world.StepFrames(8);
        EXPECT_NE(f.node.LocalPosition(), target) << static_cast<int>(ease);
        EXPECT_EQ(completed, 0);
        f.world.StepFrames(1);  // 9 frames of 1/60 s: 0.15 s
        EXPECT_EQ(f.node.LocalPosition(), target) << static_cast<int>(ease);
        EXPECT_EQ(completed, 1);
        // Another half second shows that an ended tween neither runs its callback again nor keeps
        // writing to the node.
        f.world.StepFrames(30);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(f.node.LocalPosition(), target);
        EXPECT_EQ(Tweens::CountOf(f.node), 0u);
    }
}

TEST(TweenTest, FinishAllRunsPendingCallbacksAtOnceAndKillAllRunsNone) {
    TweenFixture f;
    SceneNode& other = f.world.CreateObject("Other").Node();
    std::vector<std::string> calls;
    Tweens::LocalMove(f.node, {2, 0, 0}, 1.0f).OnComplete([&] {
        calls.push_back("move");
        // Made by a callback during the finish: left running.
        Tweens::LocalMove(f.node, {5, 0, 0}, 1.0f);
    });
    Tweens::Scale(f.node, {3, 3, 3}, 1.0f).OnComplete([&] { calls.push_back("scale"); });
    Tweens::LocalMove(other, {9, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("other"); });
    f.Step(0.25);

    // Counts the move and the scale that existed at the call, not the move to x = 5 that the first
    // callback adds. That one has not advanced yet, so the position below is still x = 2, and it
    // is the single tween left on the node.
    EXPECT_EQ(Tweens::FinishAll(f.node), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"move", "scale"}));
    EXPECT_EQ(f.node.LocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(f.node.LocalScale(), glm::vec3(3, 3, 3));
    EXPECT_EQ(Tweens::CountOf(f.node), 1u);
    EXPECT_EQ(Tweens::CountOf(other), 1u);

    // Killing leaves the value where it stands and runs no callback, now or later.
    f.Step(0.25);
    const glm::vec3 stood = f.node.LocalPosition();
    int killedCalls = 0;
    Tweens::Scale(f.node, {7, 7, 7}, 1.0f).OnComplete([&] { ++killedCalls; });
    // The two are the move to x = 5, by now partway, and the scale made just above. The scale
    // never got a frame, so the node keeps the 3 that FinishAll gave it.
    EXPECT_EQ(Tweens::KillAll(f.node), 2u);
    f.Step(2.0);
    EXPECT_EQ(f.node.LocalPosition(), stood);
    EXPECT_EQ(f.node.LocalScale(), glm::vec3(3, 3, 3));
    EXPECT_EQ(killedCalls, 0);
    EXPECT_EQ(calls.back(), "other");  // the other node's tween ran to its end meanwhile
}

TEST(TweenTest, FinishingATweenThatHasNotMovedYetJumpsFromItsStartToItsEnd) {
    TweenFixture f;
    f.node.SetLocalScale({1, 1, 1});
    int completed = 0;
    // A punch ends where it began, so finishing it before its first frame must still produce the
    // scale of 1 set above, without any trace of the swing.
    Tween punch = Tweens::PunchScale(f.node, {1, 1, 1}, 0.15f).OnComplete([&] { ++completed; });
    Tweens::LocalMove(f.node, {0, 3, 0}, 0.15f);
    Tweens::FinishAll(f.node);  // in the same frame as made, as a view does for an item taken at once
    EXPECT_EQ(f.node.LocalPosition(), glm::vec3(0, 3, 0));
    EXPECT_EQ(f.node.LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_TRUE(punch.IsCompleted());
    punch.Finish();  // an ended tween ignores it
    EXPECT_EQ(completed, 1);
}

TEST(TweenTest, SequenceAppendsAndJoinsOnOneTimeline) {
    TweenFixture f;
    std::vector<std::string> calls;
    // Builds a callback that logs a name. It keeps the bare pointer, which is fine for the string
    // literals passed here, and refers to calls, which is declared before the sequence and so
    // outlives it.
    auto note = [&calls](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    Sequence seq(f.world.GetScene());
    // Join places the scale beside the move before it, both from 0 to 0.5 s, and the next Append
    // starts at 0.5 s. The joined part adds no time, so the length is 0.5 + 0.5 = 1.
    seq.Append(Tweens::LocalMove(f.node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(note("move")))
        .Join(Tweens::Scale(f.node, {2, 2, 2}, 0.5f).SetEase(Ease::Linear).OnComplete(note("scale")))
        .Append(Tweens::LocalMove(f.node, {1, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(note("rise")));
    seq.OnComplete(note("sequence"));
    EXPECT_FLOAT_EQ(seq.Length(), 1.0f);

    f.Step(0.25);  // the joined pair runs at the same time
    ExpectNear(f.node.LocalPosition(), {0.5f, 0, 0});
    ExpectNear(f.node.LocalScale(), {1.5f, 1.5f, 1.5f});
    f.Step(0.25);
    ExpectNear(f.node.LocalPosition(), {1, 0, 0});
    ExpectNear(f.node.LocalScale(), {2, 2, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"move", "scale"}));
    f.Step(0.25);  // the appended move starts from where the first one ended
    ExpectNear(f.node.LocalPosition(), {1, 0.5f, 0});
    f.Step(0.25);
    EXPECT_EQ(f.node.LocalPosition(), glm::vec3(1, 1, 0));
    // The last part and the sequence end on the same frame, and the part's callback comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"move", "scale", "rise", "sequence"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST(TweenTest, SequenceReadsEachStartValueWhenItGetsThereAndFinishesAsAWhole) {
    TweenFixture f;
    f.node.SetLocalScale({0, 0, 0});
    int parts = 0;
    Sequence seq(f.world.GetScene());
    seq.Append(Tweens::Scale(f.node, {2.2f, 2.2f, 2.2f}, 0.2f).OnComplete([&] { ++parts; }))
        .Append(Tweens::Scale(f.node, {2, 2, 2}, 0.2f).OnComplete([&] { ++parts; }));
    // 0.3 s is halfway through the second part. With the default OutQuad that is 2.2 - 0.75 * 0.2
    // = 2.05. Had the part taken its start when the sequence was built, it would run up from 0 and
    // stand at 1.5.
    f.Step(0.3);
    EXPECT_GT(f.node.LocalScale().x, 2.0f);  // on its way down from 2.2
    seq.Finish();
    EXPECT_EQ(f.node.LocalScale(), glm::vec3(2, 2, 2));
    // The first part had already completed before Finish, so a total of 2 also shows that its
    // callback did not run twice.
    EXPECT_EQ(parts, 2);
}

TEST(TweenTest, ALoopingSequenceReplaysItsPartsFromTheirOwnStarts) {
    // A pop-up: from 0 to 1.2 and back to 1, both parts linear, half a second (30 frames) each.
    // The restart frame is where the second part's start value (1.2) could wrongly win.
    struct Case {
        LoopType type;
        int frames;
        float scale;
    };
    // One pass is 60 frames. With Restart, frame 60 is already the start of the second pass, so
    // the scale is 0, and frame 61 gives 1.2 / 30 = 0.04. With Yoyo the second pass runs
    // backwards: frame 75 stands where frame 45 did, halfway between 1.2 and 1, and frame 91 where
    // frame 29 did, at 1.2 * 29 / 30 = 1.16.
    const Case cases[] = {{LoopType::Restart, 60, 0.0f},
                          {LoopType::Restart, 61, 0.04f},
                          {LoopType::Yoyo, 91, 1.16f},
                          {LoopType::Yoyo, 75, 1.1f}};
    for (const auto& c : cases) {
        TweenFixture f;
        f.node.SetLocalScale({0, 0, 0});
        int completed = 0;
        Sequence seq(f.world.GetScene());
        seq.Append(Tweens::Scale(f.node, glm::vec3(1.2f), 0.5f).SetEase(Ease::Linear))
            .Append(Tweens::Scale(f.node, glm::vec3(1.0f), 0.5f).SetEase(Ease::Linear));
        seq.SetLoops(2, c.type).OnComplete([&] { ++completed; });
        f.world.StepFrames(c.frames);
        EXPECT_NEAR(f.node.LocalScale().x, c.scale, 1e-3f)
            << static_cast<int>(c.type) << " after " << c.frames;
        // Fills up to 120 frames, the end of both passes. Yoyo has then returned to the initial 0,
        // while Restart ends on the last part's target of 1.
        f.world.StepFrames(120 - c.frames);
        EXPECT_EQ(f.node.LocalScale().x, c.type == LoopType::Yoyo ? 0.0f : 1.0f);
        EXPECT_EQ(completed, 1);
    }
}

TEST(TweenTest, LoopsRunTheirLegsThenCompleteOnce) {
    struct Case {
        int loops;
        LoopType type;
        float endValue;
    };
    // With Yoyo an even number of legs ends back on the start value 1, an odd number on the target
    // 3. Restart ends on the target whatever the count.
    const Case cases[] = {{2, LoopType::Yoyo, 1.0f}, {3, LoopType::Yoyo, 3.0f}, {2, LoopType::Restart, 3.0f}};
    for (const auto& c : cases) {
        TweenFixture f;
        int completed = 0;
        Tweens::Scale(f.node, {3, 3, 3}, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completed; });
        // For 2 loops this is 0.75 s, for 3 it is 1.25 s. Halfway between 1 and 3 is 2 in either
        // direction, so one expected value serves forward and backward legs.
        f.Step(0.5 * c.loops - 0.25);  // halfway through the last leg
        EXPECT_NEAR(f.node.LocalScale().x, 2.0f, 1e-3f) << c.loops;
        EXPECT_EQ(completed, 0);
        f.Step(0.25);
        EXPECT_EQ(f.node.LocalScale().x, c.endValue) << c.loops;
        EXPECT_EQ(completed, 1);
    }
}

TEST(TweenTest, EndlessBackAndForthReturnsToItsStartEveryTwoLegs) {
    TweenFixture f;
    int completed = 0;
    Tween pulse = Tweens::Scale(f.node, {1.2f, 1.2f, 1.2f}, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completed; });
    for (int pair = 0; pair < 4; ++pair) {
        f.Step(0.5);
        ExpectNear(f.node.LocalScale(), glm::vec3(1.2f));
        f.Step(0.5);
        ExpectNear(f.node.LocalScale(), glm::vec3(1.0f));
    }
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(completed, 0);
    // A quarter second is half a leg, so the scale stands at 1 + 0.5 * 0.2 = 1.1. The second that
    // follows the kill must not move it.
    f.Step(0.25);
    pulse.Kill();  // where it stands
    f.Step(1.0);
    ExpectNear(f.node.LocalScale(), glm::vec3(1.1f));
    EXPECT_EQ(completed, 0);
}

TEST(TweenTest, PunchSwingsAboutTheStartAndEndsOnIt) {
    for (float elasticity : {1.0f, 0.0f}) {
        TweenFixture f;
        const glm::vec3 start{1, 1.5f, 1};
        f.node.SetLocalScale(start);
        Tweens::PunchScale(f.node, start * 1.1f, 1.0f, 10, elasticity).SetEase(Ease::Linear);
        float highest = 0, lowest = 0;
        // Stops one frame short of the full second, so that the last frame can be checked on its
        // own for landing exactly on the start.
        for (int frame = 0; frame < 59; ++frame) {
            f.world.StepFrames(1);
            const float d = f.node.LocalScale().y - start.y;
            highest = std::max(highest, d);
            lowest = std::min(lowest, d);
        }
        EXPECT_GT(highest, 0.5f);
        // The strength in y is 1.5 * 1.1 = 1.65, and no swing may reach further than that.
        EXPECT_LE(highest, 1.65f);
        // Elasticity 0 keeps the swing on one side of the start; elasticity 1 lets it go clearly
        // past the start to the other side.
        if (elasticity == 0.0f)
            EXPECT_GE(lowest, 0.0f);
        else
            EXPECT_LT(lowest, -0.5f);
        f.world.StepFrames(1);
        EXPECT_EQ(f.node.LocalScale(), start);
    }
}

TEST(TweenTest, LocalRotationTakesTheShortestWay) {
    struct Case {
        float from, to, turn;
    };
    // From 350 to 10 the short way crosses 0 and is 20 degrees, not 340. A target of -270 is the
    // same orientation as 90, so from 0 the turn is 90.
    const Case cases[] = {{350, 10, 20}, {10, 350, 20}, {0, -270, 90}, {300, 30, 90}};
    for (const auto& c : cases) {
        TweenFixture f;
        f.node.SetLocalEulerAngles({0, c.from, 0});
        Tweens::LocalRotate(f.node, {0, c.to, 0}, 0.5f).SetEase(Ease::Linear);
        float turned = 0;
        glm::quat last = f.node.LocalRotation();
        for (int frame = 0; frame < 30; ++frame) {
            f.world.StepFrames(1);
            // Adding up the angle of each frame measures the path actually taken. Comparing just
            // the two ends would give the short angle even if the node had gone the long way
            // round.
            turned += AngleBetween(last, f.node.LocalRotation());
            last = f.node.LocalRotation();
        }
        EXPECT_NEAR(turned, c.turn, 0.1f) << c.from << " -> " << c.to;
        // Compared as rotations, because different Euler angles can describe the same orientation,
        // as -270 and 90 do.
        EXPECT_NEAR(AngleBetween(f.node.LocalRotation(), SceneNode::QuatFromEuler({0, c.to, 0})), 0.0f,
                    0.05f);
    }
}

TEST(TweenTest, JumpHopsOnItsWayAndLandsOnTheTarget) {
    TweenFixture f;
    // Two hops in one second last half a second each, so the first peaks at 0.25 s. Linear travel
    // has then covered a quarter of the way to x = 2, which is 0.5, at the full height of 1.
    Tweens::LocalJump(f.node, {2, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    f.Step(0.25);  // top of the first hop
    ExpectNear(f.node.LocalPosition(), {0.5f, 1, 0});
    f.Step(0.25);  // between the hops
    ExpectNear(f.node.LocalPosition(), {1, 0, 0});
    f.Step(0.5);
    EXPECT_EQ(f.node.LocalPosition(), glm::vec3(2, 0, 0));
}

TEST(TweenTest, ANewTweenDoesNotCancelOneStillRunning) {
    TweenFixture f;
    int opened = 0, closed = 0;
    Tweens::LocalMove(f.node, {0, 0, 2}, 1.0f).OnComplete([&] { ++opened; });
    f.Step(0.5);
    Tweens::LocalMove(f.node, {0, 0, 0}, 1.0f).OnComplete([&] { ++closed; });
    EXPECT_EQ(Tweens::CountOf(f.node), 2u);
    // The first move ends at 1.0 s and the second at 1.5 s. Both write to the same position in
    // between, and the one that ends later has the last word, so the node rests at 0.
    f.Step(1.0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(f.node.LocalPosition(), glm::vec3(0, 0, 0));
}

TEST(TweenTest, TweensOfADestroyedTargetAreDroppedButInactiveOnesRunOn) {
    TweenFixture f;
    SceneObject& hidden = f.world.CreateObject("Hidden");
    int destroyedCalls = 0, hiddenCalls = 0, sequenceCalls = 0;
    Tweens::LocalMove(f.node, {1, 0, 0}, 0.5f).OnComplete([&] { ++destroyedCalls; });
    Sequence seq(f.world.GetScene());
    seq.Append(Tweens::Scale(f.node, {2, 2, 2}, 0.5f)).OnComplete([&] { ++sequenceCalls; });
    Tweens::LocalMove(hidden.Node(), {1, 0, 0}, 0.5f).OnComplete([&] { ++hiddenCalls; });
    f.Step(0.1);
    // Destroyed at 0.1 s, well before the tweens' end at 0.5 s. The sequence belongs to the scene,
    // not to the item, yet it must end without its callback because its part has lost its target.
    f.world.GetScene().Destroy(f.item);
    hidden.SetActive(false);
    f.Step(1.0);
    EXPECT_EQ(destroyedCalls, 0);
    EXPECT_EQ(sequenceCalls, 0);
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_EQ(hidden.Node().LocalPosition(), glm::vec3(1, 0, 0));
    // Checks the system itself, since a dropped tween that was still kept there would not show up
    // in the callback counts.
    EXPECT_EQ(f.world.GetScene().System<TweenSystem>().RunningCount(), 0u);
}

TEST(TweenTest, DefaultEaseIsAProjectSetting) {
    // The default ease is static and shared by all tests in the program. The destructor puts the
    // saved value back even if the test is left early.
    struct Restore {
        Ease saved = TweenSystem::DefaultEase();
        ~Restore() { TweenSystem::SetDefaultEase(saved); }
    } restore;
    EXPECT_EQ(TweenSystem::DefaultEase(), Ease::OutQuad);
    struct Case {
        Ease ease;
        float half;
    };
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, Linear 0.5 and InQuad 0.5 * 0.5 = 0.25.
    for (const auto& c : {Case{Ease::OutQuad, 0.75f}, Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}}) {
        TweenSystem::SetDefaultEase(c.ease);
        TweenFixture f;
        Tweens::LocalMove(f.node, {1, 0, 0}, 1.0f);
        f.Step(0.5);
        EXPECT_NEAR(f.node.LocalPosition().x, c.half, 1e-4f);
    }
}

TEST(TweenTest, EveryEaseRunsFromZeroToOneAndTheFlashesBlink) {
    // Relies on the enum values running without gaps from 0 to InOutFlash; an ease added after
    // that one would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << i;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << i;
        bool fallsBack = false;
        for (float t = 0.01f; t <= 1.0f; t += 0.01f)
            fallsBack |= Evaluate(ease, t) < Evaluate(ease, t - 0.01f) - 1e-6f;
        // Works both ways: the eases from Flash on must fall back somewhere, and those before it
        // must never do so. This depends on the flash eases standing last in the enum. The 1e-6
        // above allows for rounding.
        EXPECT_EQ(fallsBack, ease >= Ease::Flash) << i;
    }
}

TEST(TweenTest, UiFadesAndSizesEndOnTheirValues) {
    TweenFixture f;
    auto& group = *f.item.AddComponent<UiGroup>();
    auto& image = *f.item.AddComponent<Image>();
    auto& rect = *f.item.AddComponent<UiRect>();
    rect.SetSize({100, 20});
    int faded = 0;
    Tweens::Fade(group, 0.0f, 0.5f).OnComplete([&] { ++faded; });
    Tweens::Fade(image, 0.25f, 0.5f);
    Tweens::Size(rect, {140, 20}, 0.5f).SetEase(Ease::Linear);
    f.Step(0.25);
    EXPECT_NEAR(rect.Size().x, 120.0f, 1e-3f);
    EXPECT_GT(group.Opacity(), 0.0f);
    // Finishing the group leaves the image and size tweens running, although they belong to
    // components of the same object. They reach their values at 0.5 s, after the step below.
    EXPECT_EQ(Tweens::FinishAll(group), 1u);  // a group's tweens are its own, not its node's
    EXPECT_EQ(group.Opacity(), 0.0f);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(Tweens::CountOf(f.node), 0u);
    f.Step(0.25);
    EXPECT_EQ(image.Alpha(), 0.25f);
    EXPECT_EQ(rect.Size(), glm::vec2(140, 20));
}

TEST(TweenTest, MisuseIsRefused) {
    TweenFixture f;
    EXPECT_THROW(Tweens::LocalMove(f.node, {}, -1.0f), ArgumentOutOfRangeError);
    // Zero loops is refused, while -1 is the value for endless looping.
    EXPECT_THROW(Tweens::LocalMove(f.node, {}, 1.0f).SetLoops(0), ArgumentOutOfRangeError);
    EXPECT_THROW(Tweens::LocalJump(f.node, {}, 1.0f, 0, 1.0f), ArgumentOutOfRangeError);

    Sequence seq(f.world.GetScene());
    Tween started = Tweens::Scale(f.node, {2, 2, 2}, 1.0f);
    Tween part = Tweens::LocalMove(f.node, {1, 0, 0}, 1.0f);
    seq.Append(part);
    EXPECT_THROW(seq.Append(part), InvalidOperationError);  // already in a sequence
    EXPECT_THROW(part.Kill(), InvalidOperationError);       // answers to its sequence
    // An endless part would never let the sequence get to its end, so it is refused when appended.
    EXPECT_THROW(seq.Append(Tweens::Scale(f.node, {}, 1.0f).SetLoops(-1)), InvalidOperationError);
    // One frame starts both the sequence and the lone tween. From here on the sequence takes no
    // more parts, and the tween can no longer join one.
    f.world.StepFrames(1);
    EXPECT_THROW(seq.Append(Tweens::Scale(f.node, {}, 1.0f)), InvalidOperationError);  // started
    Sequence other(f.world.GetScene());
    EXPECT_THROW(other.Append(started), InvalidOperationError);  // started

    // A default-constructed handle refers to no tween. Ending it is harmless, but configuring it
    // throws, because the setting would be lost unnoticed.
    Tween none;
    EXPECT_NO_THROW(none.Kill());  // killing an absent tween does nothing
    EXPECT_NO_THROW(none.Finish());
    EXPECT_THROW(none.SetEase(Ease::Linear), InvalidOperationError);
}

}  // namespace
