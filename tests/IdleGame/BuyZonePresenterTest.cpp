// Paying into a buy zone at the fixed 60 frames a second, what it stores, and how it unlocks.
#include "IdleGame/BuyZonePresenter.h"

#include <gtest/gtest.h>

#include "BuyZoneFixture.h"
#include "Engine/Core/Errors.h"
#include "IdleGame/NormalBuyZonePresenter.h"

namespace {

using Brenvik::IdleGame::BuyZonePresenter;
using Brenvik::IdleGame::NormalBuyZonePresenter;
using Brenvik::IdleGame::SoftCurrencyHolder;
using namespace TestSupport;

// The same key serves StoreWith, which may write the zone's record before the world exists, and
// the zone, which reads and writes it and passes it to its unlockable as the guid.
constexpr const char* Key = "zone-1";

/// A world with one zone and the player, on a store that outlives it (a restart is a new world).
struct ZoneWorld {
    std::shared_ptr<Engine::MemoryPreferenceStore> store;
    Engine::TestWorld world;
    PlayerBody player{world};
    ZoneParts<NormalBuyZonePresenter> zone;
    std::vector<int> payments;  // each change of the balance, as the amount taken
    std::vector<double> paymentTimes;
    // Stays at -1 until the trigger first reports the player.
    double enteredAt = -1.0;
    int unlocks = 0;
    // Declared last and so destroyed first, before the vectors and counters that the callbacks
    // write to.
    Engine::Subscription subscriptions[3];

    // The world is started before anything is subscribed. Loading the balance is therefore not
    // noted as a payment, and an unlock made while loading would not be counted here either.
    ZoneWorld(std::shared_ptr<Engine::MemoryPreferenceStore> prefs, int cost)
        : store(prefs), world(0, prefs), zone(MakeZone<NormalBuyZonePresenter>(world, cost, Key)) {
        world.Start();
        // `last` starts at the balance after loading and follows it from there: a change from 5000
        // to 4975 is noted as a payment of 25. Money coming in would be noted as a negative
        // amount.
        subscriptions[0] =
            player.holder.BalanceChanged.Subscribe([this, last = Balance()](int value) mutable {
                payments.push_back(last - value);
                paymentTimes.push_back(world.GetTime().Elapsed());
                last = value;
            });
        // Takes the time at which the trigger reports the player, not that of the move, which
        // comes earlier because a physics step lies between them. The delay is measured from here.
        subscriptions[1] = zone.trigger.Enter.Subscribe(
            [this](SoftCurrencyHolder*) { enteredAt = world.GetTime().Elapsed(); });
        subscriptions[2] = zone.presenter.Unlocked.Subscribe([this](BuyZonePresenter*) { ++unlocks; });
    }
    void Enter() { player.MoveTo(world, Inside); }
    void Leave() { player.MoveTo(world, Outside); }
    std::string Stored() const { return store->GetString(Key); }
    int Balance() const { return player.holder.Value(); }
    int Paid() const {
        int sum = 0;
        for (int p : payments) sum += p;
        return sum;
    }
};

/// A store holding a balance and, when given, the zone's record.
std::shared_ptr<Engine::MemoryPreferenceStore> StoreWith(int balance, const std::string& zoneDocument = "") {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    store->SetString("SoftCurrency", R"({"_value":)" + std::to_string(balance) + "}");
    if (!zoneDocument.empty()) store->SetString(Key, zoneDocument);
    return store;
}

// The payment for one frame depends on the full price, not on what is left. A price of 1000 goes
// at 25 a frame, which is 40 steps, and a price of 10 at 1 a frame, which is 10 steps.
TEST(BuyZonePresenterTest, AZoneIsPaidAtARateThatGrowsWithItsPriceAfterTheDelay) {
    struct Case {
        int cost, balance;
        std::string stored;
        std::vector<int> steps;  // expected payments, in order
        int left;
    };
    const Case cases[] = {
        {1000, 5000, "", std::vector<int>(40, 25), 0},
        {10, 100, "", std::vector<int>(10, 1), 0},
        // Drained at 25 a frame: 300 is twelve steps, then the zone waits for money with 700 left.
        {1000, 300, "", std::vector<int>(12, 25), 700},
        // The last step pays exactly what is left.
        {1000, 5000, ZoneDocument(7, "0.007"), {7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cost << " against " << c.balance << " " << c.stored);
        ZoneWorld w(StoreWith(c.balance, c.stored), c.cost);
        w.Enter();
        // The longest case needs 40 frames of payment, about 0.67 s, so two seconds also leave
        // room for the delay and show that no further payment follows the last.
        w.world.StepSeconds(2.0);
        EXPECT_EQ(w.payments, c.steps);
        // Stops the test here when nothing was paid, because front() and back() on an empty vector
        // are undefined.
        ASSERT_FALSE(w.paymentTimes.empty());
        const double delay = w.paymentTimes.front() - w.enteredAt;
        EXPECT_GE(delay, BuyZonePresenter::DelayForTryBuy);
        // Payments fall on frames, so the first may come a little after the delay has run out.
        // Three frames, 0.05 s, are allowed for that, but nothing may come early.
        EXPECT_LT(delay, BuyZonePresenter::DelayForTryBuy + 3.0 / 60.0);
        // One step every frame, with no gap.
        EXPECT_NEAR(w.paymentTimes.back() - w.paymentTimes.front(), (c.steps.size() - 1) / 60.0, 1e-6);
        // Running out of money must not unlock the zone: with 700 left it stays locked and raises
        // no event, and only a remaining cost of 0 opens it.
        EXPECT_EQ(w.zone.presenter.IsUnlocked(), c.left == 0);
        EXPECT_EQ(w.unlocks, c.left == 0 ? 1 : 0);
        EXPECT_EQ(w.zone.presenter.Record()->CurrentCost(), c.left);
        EXPECT_EQ(w.zone.text.Text(), "$" + std::to_string(c.left));
        // The image shows the share still to pay, so it empties as money goes in: 700 left of 1000
        // gives 0.7, and a paid zone gives 0.
        EXPECT_FLOAT_EQ(w.zone.image.FillAmount(), static_cast<float>(c.left) / static_cast<float>(c.cost));
        EXPECT_FALSE(w.player.effect.ActiveSelf()) << "no effect once paid, or with nothing left to pay";
    }
}

// Two worlds run one after the other on the same store. The first takes all 300 and leaves 700 to
// pay, and the second must start from that record and not from the full price.
TEST(BuyZonePresenterTest, LeavingStoresWhatIsLeftAndTheNextVisitGoesOnFromThere) {
    auto store = StoreWith(300);
    {
        ZoneWorld w(store, 1000);
        w.Enter();
        w.world.StepSeconds(1.0);
        EXPECT_EQ(w.Balance(), 0);
        EXPECT_FALSE(w.player.effect.ActiveSelf()) << "no money, no effect";
        w.Leave();
        EXPECT_EQ(w.Stored(), ZoneDocument(700, "0.7"));
    }
    // The first world is gone by now, so this new balance is what the second one loads.
    store->SetString("SoftCurrency", R"({"_value":1000})");
    ZoneWorld again(store, 1000);
    // Tag and image are already right before the player enters, so they are set from the stored
    // record at the start and not by the first payment.
    EXPECT_EQ(again.zone.text.Text(), "$700");
    EXPECT_FLOAT_EQ(again.zone.image.FillAmount(), 0.7f);
    again.Enter();
    // By now payments have begun but cannot have ended: 700 at 25 a frame takes 28 frames, nearly
    // half a second, and the delay uses up most of this time.
    again.world.StepSeconds(0.5);
    EXPECT_TRUE(again.player.effect.ActiveSelf()) << "the effect shows while paying";
    again.world.StepSeconds(1.0);
    EXPECT_TRUE(again.zone.presenter.IsUnlocked());
    EXPECT_EQ(again.Balance(), 300);
    EXPECT_EQ(again.payments.size(), 28u) << "700 at 25 a frame";
}

TEST(BuyZonePresenterTest, SteppingInAndOutWithinTheDelayPaysNothing) {
    ZoneWorld w(StoreWith(5000), 1000);
    w.Enter();
    w.world.StepSeconds(0.3);
    w.Leave();
    // Waits well past the delay, so that a payment left pending from the short visit would show.
    w.world.StepSeconds(1.0);
    EXPECT_TRUE(w.payments.empty());
    EXPECT_EQ(w.Stored(), ZoneDocument(1000, "1.0")) << "the unchanged record is stored on leaving";
}

// Balance and remaining cost must reach the store together while the payment runs, not only on
// leaving. If 250 had been paid, the copied store would have to hold a balance of 4750 and a cost
// of 750.
TEST(BuyZonePresenterTest, AGameKilledWhileStandingInAZoneLosesNoMoney) {
    // The store as it stands while the player is still in the zone: all a killed game leaves behind.
    auto left = std::make_shared<Engine::MemoryPreferenceStore>();
    int paid = 0;
    {
        ZoneWorld w(StoreWith(5000), 1000);
        w.Enter();
        // About ten frames past the delay, so the zone is caught partly paid. The two asserts
        // below make sure of it, since an untouched or finished zone would prove nothing.
        w.world.StepSeconds(0.45 + 10.0 / 60.0);
        paid = w.Paid();
        ASSERT_GT(paid, 0);
        ASSERT_LT(paid, 1000);
        // The entries are copied while the player still stands in the zone. Anything written
        // later, on leaving or when the world is destroyed, does not reach the copy.
        for (const auto& [key, value] : w.store->Entries()) left->SetString(key, value);
    }
    ZoneWorld restarted(left, 1000);
    EXPECT_EQ(restarted.Balance(), 5000 - paid);
    EXPECT_EQ(restarted.zone.presenter.Record()->CurrentCost(), 1000 - paid);
}

// Drives the trigger's events by hand while the body stays outside, so that the order of entering
// and leaving is exact. The holder counts as inside until it has left as often as it entered, and
// two entries still start only one payment.
TEST(BuyZonePresenterTest, ABodyReportedTwiceStillPaysAtOneRateAndStopsWhenItHasLeft) {
    ZoneWorld w(StoreWith(5000), 1000);
    SoftCurrencyHolder* holder = &w.player.holder;
    w.zone.trigger.Enter.Invoke(holder);
    w.zone.trigger.Enter.Invoke(holder);
    w.world.StepSeconds(0.45 + 5.0 / 60.0);
    for (int p : w.payments) EXPECT_EQ(p, 25) << "one paying task, one step a frame";
    w.zone.trigger.Exit.Invoke(holder);
    const int before = w.Paid();
    // Three frames at 25 each give the 75 expected below, which shows that the first of the two
    // exits did not stop the payment.
    w.world.StepFrames(3);
    EXPECT_EQ(w.Paid(), before + 75) << "still inside by its other volume";
    w.zone.trigger.Exit.Invoke(holder);
    const int left = w.Paid();
    w.world.StepSeconds(1.0);
    EXPECT_EQ(w.Paid(), left) << "nothing is taken after the last leave";
    EXPECT_FALSE(w.zone.presenter.IsUnlocked());
}

// The zone is paid for first and then unlocked twice more by call. Neither call may raise the
// event or reach the unlockable again.
TEST(BuyZonePresenterTest, AZoneUnlocksOnceHoweverItIsUnlocked) {
    ZoneWorld w(StoreWith(5000), 1000);
    w.Enter();
    w.world.StepSeconds(2.0);
    ASSERT_TRUE(w.zone.presenter.IsUnlocked());
    w.zone.presenter.Unlock();
    w.zone.presenter.Unlock();
    EXPECT_EQ(w.unlocks, 1);
    ASSERT_EQ(w.zone.unlockable.calls.size(), 1u);
    // False marks an unlock made during play; a zone found paid in the store passes true instead.
    EXPECT_FALSE(w.zone.unlockable.calls[0].onLoad);
    EXPECT_EQ(w.zone.unlockable.calls[0].guid, Key);
}

// Unlock() is called with the player still inside and the price partly paid. The payment must end
// at once, and trigger and tag go off while the unlocked object comes on, yet the record keeps the
// cost left by the last payment.
TEST(BuyZonePresenterTest, AForcedUnlockStopsAPaymentUnderWayAndStoresNothing) {
    ZoneWorld w(StoreWith(5000), 1000);
    w.Enter();
    w.world.StepSeconds(0.45 + 5.0 / 60.0);
    const int paid = w.Paid();
    ASSERT_GT(paid, 0);
    w.zone.presenter.Unlock();
    w.world.StepSeconds(1.0);
    EXPECT_EQ(w.Paid(), paid);
    EXPECT_FALSE(w.player.effect.ActiveSelf());
    EXPECT_EQ(w.unlocks, 1);
    EXPECT_FALSE(w.zone.trigger.Object().ActiveSelf());
    EXPECT_FALSE(w.zone.text.Object().ActiveSelf()) << "the tag is gone";
    EXPECT_TRUE(w.zone.unlockable.Object().ActiveSelf());
    // The comma after the number makes the whole number match: with 125 paid, the search is for
    // 875 followed by a comma, so a longer number beginning with 875 would not pass.
    EXPECT_NE(w.Stored().find(R"("_currentCost":)" + std::to_string(1000 - paid) + ","), std::string::npos)
        << "the record still says locked: " << w.Stored();
}

// Builds its own world because ZoneWorld subscribes only after the start, when this unlock has
// already happened. A balance of 50 could not pay a price of 1000, so the unlock can only come
// from the record.
TEST(BuyZonePresenterTest, ARecordFoundPaidUnlocksTheZoneBeforeItsFirstFrame) {
    auto store = StoreWith(50, ZoneDocument(0, "0"));
    Engine::TestWorld world(0, store);
    auto zone = MakeZone<NormalBuyZonePresenter>(world, 1000, Key);
    int unlocks = 0;
    auto counting = zone.presenter.Unlocked.Subscribe([&](BuyZonePresenter*) { ++unlocks; });
    world.Start();
    // Start() itself runs no frame, so everything checked below happened while the world was
    // starting.
    EXPECT_EQ(world.GetTime().FrameCount(), 0u);
    EXPECT_EQ(unlocks, 1);
    ASSERT_EQ(zone.unlockable.calls.size(), 1u);
    EXPECT_TRUE(zone.unlockable.calls[0].onLoad);
    EXPECT_FALSE(zone.trigger.Object().GetComponent<Engine::Volume>()->Enabled()) << "the volume is off";
    EXPECT_FALSE(zone.text.Object().ActiveSelf());
}

TEST(BuyZonePresenterTest, APriceBelowOneIsRefusedWhenTheZoneIsMade) {
    Engine::MemoryPreferenceStore store;
    for (int cost : {0, -5}) {
        try {
            // The model is built directly on a store, without a world. The line after it is
            // reached only if the constructor did not throw, and an error of another type would
            // escape the catch and fail the test.
            Brenvik::IdleGame::Model::BuyZone zone(store, cost, Key);
            ADD_FAILURE() << cost << " was taken";
        } catch (const Engine::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "totalCost");
        }
    }
}

}  // namespace
