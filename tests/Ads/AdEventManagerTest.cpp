/*
 * Checks the ad event manager against the SDK's message receiver: acquiring an event must register
 * a callback there under a fresh identifier, and releasing it or disabling the manager must remove
 * it. Reports are made directly on the receiver, so no ad has to be played. The log lines and the
 * manager's own scene object are checked as well.
 */
#include "Ads/AdEventManager.h"

#include "Ads/AdsFixture.h"
#include "Engine/Core/Scene.h"

namespace {

using AdEventManagerTest = TestSupport::AdsFixture;

TEST_F(AdEventManagerTest, AnAcquiredEventRunsAtEveryReportUntilReleased) {
    world.Start();
    int runs = 0;
    auto event = AdEventManager::AcquireEvent(world.GetWorld(), [&runs] { ++runs; });
    EXPECT_EQ(event.EventId.size(), 36u);
    // A second acquisition, made while the first is still held, must get another identifier.
    EXPECT_NE(event.EventId, AdEventManager::AcquireEvent(world.GetWorld(), [] {}).EventId);

    sdk.Receiver().Report(event.EventId);
    sdk.Receiver().Report(event.EventId);
    EXPECT_EQ(runs, 2);
    AdEventManager::ReleaseEvent(world.GetWorld(), event);
    // Report returns false once no callback is registered, which shows that the release reached
    // the receiver.
    EXPECT_FALSE(sdk.Receiver().Report(event.EventId));
    EXPECT_EQ(runs, 2);
    AdEventManager::ReleaseEvent(world.GetWorld(), "not held");  // ignored
}

TEST_F(AdEventManagerTest, RegistrationsAreLoggedInTheirColours) {
    world.Start();
    auto event = AdEventManager::AcquireEvent(world.GetWorld(), [] {});
    AdEventManager::ReleaseEvent(world.GetWorld(), event.EventId);
    ASSERT_GE(log.Lines().size(), 2u);
    // Indexing from 0 requires that nothing is logged before the registration, not even by
    // starting the world.
    EXPECT_EQ(log.Lines()[0], "<color=#00FFFFFF>event:" + event.EventId +
                                  " register <color=#00FF00FF>success</color></color>");
    EXPECT_EQ(log.Lines()[1], "<color=#FF00FFFF>event:" + event.EventId +
                                  " unregister <color=#00FF00FF>success</color></color>");
}

TEST_F(AdEventManagerTest, TheManagerIsMadeOnceOnItsOwnSurvivingObjectAndReleasesAllWhenDisabled) {
    world.Start();
    auto& manager = AdEventManager::Instance(world.GetWorld());
    EXPECT_EQ(&manager, &AdEventManager::Instance(world.GetWorld()));
    EXPECT_EQ(manager.Object().Name(), "AdEventManager");
    EXPECT_TRUE(manager.Object().SurvivesSceneLoad());

    auto event = AdEventManager::AcquireEvent(world.GetWorld(), [] {});
    AdEventManager::PostReward(world.GetWorld(), [] {});
    // Deactivating the object has to drop both kinds of registration: the acquired event and the
    // one PostReward holds under its fixed identifier.
    manager.Object().SetActive(false);
    EXPECT_FALSE(sdk.Receiver().HasEvent(event.EventId));
    EXPECT_FALSE(sdk.Receiver().HasEvent(AdEventManager::RewardEventId));
}

TEST_F(AdEventManagerTest, ARewardWithoutAnActionAsksForNothing) {
    world.Start();
    AdEventManager::PostReward(world.GetWorld(), nullptr);
    EXPECT_EQ(Requests("show rewarded video"), 0);
}

}  // namespace
