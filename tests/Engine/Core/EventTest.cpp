/*
 * Checks what an event does when handlers are added or removed while it is being invoked, and when
 * it is destroyed before a subscription to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Event.h"

using namespace Engine;

TEST(EventTest, HandlersRunInOrderAndOnesAddedDuringAnInvocationRunFromTheNext) {
    Event<int> e;
    std::vector<int> log;
    Subscription late;
    auto a = e.Subscribe([&](int v) {
        log.push_back(v);
        // The Active check keeps the second invocation from subscribing again. Added during
        // Invoke(1), the handler first runs on Invoke(2) and logs 100 + 2 = 102.
        if (!late.Active()) late = e.Subscribe([&](int w) { log.push_back(100 + w); });
    });
    auto b = e.Subscribe([&](int v) { log.push_back(10 + v); });
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{1, 11}));
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{1, 11, 2, 12, 102}));
}

TEST(EventTest, UnsubscribingDuringAnInvocationIsSafe) {
    Event<> e;
    int first = 0, second = 0;
    Subscription s2;
    auto s1 = e.Subscribe([&] {
        ++first;
        s2.Reset();  // removes a handler that has not run yet
    });
    s2 = e.Subscribe([&] { ++second; });
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    s1.Reset();
    // Both handlers are gone by now, so the counts must stay put.
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(EventTest, SubscriptionMayOutliveItsEvent) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Reset();  // must not touch the destroyed event
    EXPECT_FALSE(s.Active());
}
