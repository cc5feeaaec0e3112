// The reveal rules of the eight map levels: which hidden zones a purchase, the room or the end of
// the map-wide tutorial brings into view.
#include <gtest/gtest.h>

#include "Engine/Core/SceneNode.h"
#include "Game/Economy/Level1.h"
#include "Game/Economy/Level2.h"
#include "Game/Economy/Level3.h"
#include "Game/Economy/Level4.h"
#include "Game/Economy/Level5.h"
#include "Game/Economy/Level6.h"
#include "Game/Economy/Level7.h"
#include "Game/Economy/Level8.h"
#include "IdleGame/RoomEnvironment.h"
#include "IdleGame/TrashZone.h"
#include "LevelFixture.h"

namespace {

using TestSupport::LevelFixture;

// Zone 0 alone starts in view. Buying it leaves 1000, the tutorial's end makes 1100, and buying
// zone 1 makes 1110, so the early purchase is not repaid with an extra zone later.
TEST(Level1, RevealsOnePerPurchaseOnlyAfterTheTutorialAndPopsTheTrashInWithTheNextLevel) {
    LevelFixture<Level1> f(1, 3);
    auto& trash = f.world.Make<Brenvik::IdleGame::TrashZone>("Trash");
    // Off before the start, so finding it active at the end shows that the level switched it on.
    trash.Object().SetActive(false);
    TestSupport::SetSetting(f.level, "_trashZone", &trash);
    auto& free = f.Zone<Brenvik::IdleGame::NormalBuyZonePresenter>("Free", false);
    // This zone goes into NextZones and not into BuyZones, so Shown() leaves it out and only the
    // next level's unlock can account for it being bought.
    f.level.NextZones.emplace_back(&free);
    auto& next = f.AddNextLevel(true);
    f.Start();

    f.Buy(0);
    EXPECT_EQ(f.Shown(), "1000") << "before the tutorial ends a purchase reveals nothing";
    f.level.OnGloalTutorialCompleted();
    EXPECT_EQ(f.Shown(), "1100");
    f.Buy(1);
    EXPECT_EQ(f.Shown(), "1110");

    next.Unlock();
    // Unlock is called directly here, so the test steps the frame that Buy would otherwise step.
    f.world.StepFrames(1);
    EXPECT_TRUE(free.IsUnlocked()) << "the next level's opening gives NextZones away";
    EXPECT_TRUE(trash.Object().ActiveSelf());
}

TEST(Level2, TheTutorialRevealsFourAndOnlyPurchasesBeyondThemRevealMore) {
    // No zone starts in view, so all four ones in 111100 come from the tutorial's end.
    LevelFixture<Level2> f(0, 6);
    f.Start();
    f.level.OnGloalTutorialCompleted();
    EXPECT_EQ(f.Shown(), "111100");
    // Buying zones 0 to 2 reveals nothing. The fourth purchase, index 3, is the first that brings
    // out another zone.
    for (int i = 0; i < 3; ++i) f.Buy(i);
    EXPECT_EQ(f.Shown(), "111100");
    f.Buy(3);
    EXPECT_EQ(f.Shown(), "111110");
    f.Buy(4);
    EXPECT_EQ(f.Shown(), "111111");
}

// The tutorial's end counts two purchases at once; a purchase before it must not lose the reveal.
TEST(Level3, RevealsTwoAtTheTutorialsEndWhateverWasBoughtBefore) {
    struct Case {
        int boughtBefore;
        const char* shownAfterEvent;
    };
    // Each case gets a fresh level, so a count left by one cannot leak into the next. Zero or one
    // purchase before the event must both end at 11100.
    for (const Case c : {Case{0, "11100"}, Case{1, "11100"}}) {
        LevelFixture<Level3> f(1, 4);
        f.Start();
        for (int i = 0; i < c.boughtBefore; ++i) f.Buy(0);
        f.level.OnGloalTutorialCompleted();
        EXPECT_EQ(f.Shown(), c.shownAfterEvent) << c.boughtBefore << " bought before";
        // The count has to be back at zero here: Buy(1) then makes it one, too few for a reveal,
        // and Buy(2) completes the pair that turns 11100 into 11111.
        EXPECT_EQ(f.level.Counter, 0) << "a third hidden zone was met";
        f.Buy(1);
        EXPECT_EQ(f.Shown(), c.shownAfterEvent) << "one purchase reveals nothing";
        f.Buy(2);
        EXPECT_EQ(f.Shown(), "11111") << "every second purchase reveals two";
    }
}

// One zone shown and two hidden means the reveal uses up all that is hidden. The count then stays
// at 2, while in the test above, where a third hidden zone remains, it returns to 0.
TEST(Level3, TheLastTwoHiddenZonesLeaveTheCountAtTwo) {
    LevelFixture<Level3> f(1, 2);
    f.Start();
    f.level.OnGloalTutorialCompleted();
    EXPECT_EQ(f.Shown(), "111");
    EXPECT_EQ(f.level.Counter, 2);
}

TEST(Level3, BuyingTheRoomRevealsTwoAndPopsTheDecorationIn) {
    LevelFixture<Level3> f(1, 3);
    auto& room = f.AddRoom();
    auto& environment = f.world.Make<RoomEnvironment>("Environment");
    auto& furniture = f.world.CreateObject("Furniture");
    // The furniture starts switched off, so its being active later can only follow from the room's
    // purchase.
    furniture.SetActive(false);
    TestSupport::SetSetting(environment, "_environment", &furniture.Node());
    f.level.RoomEnvirnoment = &environment;
    f.Start();

    // The room is not among BuyZones, so Buy cannot reach it. Its unlock alone takes 1000 to 1110,
    // and with a third hidden zone left over the count ends at 0.
    room.Unlock();
    f.world.StepFrames(1);
    EXPECT_EQ(f.Shown(), "1110");
    EXPECT_EQ(f.level.Counter, 0);
    EXPECT_TRUE(furniture.ActiveSelf());
}

TEST(Level4, NothingBeforeTheTutorialThenTwoAndTheNextLevelThenOnePerZoneNeverForTheRoom) {
    LevelFixture<Level4> f(1, 5);
    auto& room = f.AddRoom();
    // The next level's zone is held apart from the numbered zones, so its appearance needs its own
    // check beside Shown().
    auto& next = f.AddNextLevel(false);
    f.Start();

    f.Buy(0);
    EXPECT_EQ(f.Shown(), "100000");
    f.level.OnGloalTutorialCompleted();
    EXPECT_EQ(f.Shown(), "111000");
    EXPECT_TRUE(next.Object().ActiveSelf());
    // The room is bought after the tutorial, when ordinary purchases do reveal. The unchanged
    // 111000 therefore comes from the room being treated differently, not from the level still
    // waiting.
    room.Unlock();
    f.world.StepFrames(1);
    EXPECT_EQ(f.Shown(), "111000") << "the room reveals nothing";
    f.Buy(1);
    EXPECT_EQ(f.Shown(), "111100");
    f.Buy(2);
    EXPECT_EQ(f.Shown(), "111110");
}

// The steps are 1000, then 1110, then 1111. The third purchase finds nothing hidden and must leave
// the string as it is.
TEST(Level5, TheFirstPurchaseRevealsTwoAndEachLaterOneOne) {
    LevelFixture<Level5> f(1, 3);
    f.Start();
    f.Buy(0);
    EXPECT_EQ(f.Shown(), "1110");
    f.Buy(1);
    EXPECT_EQ(f.Shown(), "1111");
    f.Buy(2);
    EXPECT_EQ(f.Shown(), "1111");
}

TEST(Level6, TheFirstPurchaseBringsTheNextLevelsZoneIntoViewOnce) {
    LevelFixture<Level6> f(1, 3);
    auto& next = f.AddNextLevel(false);
    f.Start();
    f.Buy(0);
    EXPECT_EQ(f.Shown(), "1110");
    EXPECT_TRUE(next.Object().ActiveSelf());

    next.Unlock();  // bought: it switches itself off
    f.world.StepFrames(1);
    // This purchase still reveals the last hidden zone, so the level does react to it. That makes
    // it the moment when a second showing would wrongly bring the bought level zone back.
    f.Buy(1);
    EXPECT_FALSE(next.Object().ActiveSelf()) << "a bought level zone stays away";
    EXPECT_EQ(f.Shown(), "1111");
}

TEST(Level6, WithNothingHiddenTheNextLevelsZoneComesOnceAndIsNotPoppedAgain) {
    LevelFixture<Level7> f(2, 0);
    auto& next = f.AddNextLevel(false);
    f.Start();
    f.Buy(0);
    ASSERT_TRUE(next.Object().ActiveSelf());
    // Two seconds let the pop-in run out, so the scale taken next is a resting value that can be
    // compared exactly.
    f.world.StepSeconds(2.0);
    const glm::vec3 settled = next.Node().LocalScale();
    f.Buy(1);
    f.world.StepFrames(1);
    EXPECT_EQ(next.Node().LocalScale(), settled) << "no second pop-in of a zone already in view";
}

TEST(Level8, RevealsNothing) {
    // Two zones stay hidden on purpose: with none hidden, an unchanged string would prove nothing.
    LevelFixture<Level8> f(1, 2);
    f.Start();
    f.Buy(0);
    EXPECT_EQ(f.Shown(), "100");
}

TEST(UnlockableMapZone, UnlockingALevelSwitchesItOnAndItListensToItsZonesFromThen) {
    LevelFixture<Level5> f(1, 1);
    // Switched off before the start, so the level has had no active frame in which to hear the
    // purchase below.
    f.level.Object().SetActive(false);
    f.Start();
    f.Buy(0);
    EXPECT_EQ(f.Shown(), "10") << "an inactive level hears nothing";
    Engine::SceneObject& parent = f.world.CreateObject("Gate");
    // The level already exists in the scene, so Unlock hands back that same object, now active,
    // and not a new one under the given parent.
    EXPECT_EQ(f.level.Unlock(parent.Node(), false, "gate"), &f.level.Object());
    EXPECT_TRUE(f.level.Object().ActiveSelf());
}

}  // namespace
