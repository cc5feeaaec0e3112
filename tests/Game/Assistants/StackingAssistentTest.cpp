// Hired stacking assistants shuttle goods on their own: to the fullest producer, until full; to the
// emptiest consumer that takes what they carry, until empty; and again. A restart puts them back
// to work whatever order the start-ups come in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AssistantsFixture.h"
#include "Game/Assistants/AssistantAnimator.h"

namespace {

using TestSupport::AssistantsWorld;
using Step = std::pair<std::string, std::string>;

// The state changes of `assistant` over `seconds`, as (from, to).
std::vector<Step> Record(AssistantsWorld& f, const StackingAssistent& assistant, double seconds,
                         std::size_t upTo) {
    // Watches the state by polling it while the world steps. It ends at `upTo` changes or after
    // `seconds`, whichever comes first, so a stuck assistant gives a shorter list that fails the
    // comparison. A state that comes and goes between two polls is not recorded.
    std::vector<Step> steps;
    std::string last = AssistantsWorld::StateOf(assistant);
    f.world.StepUntil(
        [&] {
            const std::string now = AssistantsWorld::StateOf(assistant);
            // std::exchange hands back the old state as the step's start and stores the new one in
            // `last`, so each step begins where the previous one ended.
            if (now != last) steps.emplace_back(std::exchange(last, now), now);
            return steps.size() >= upTo;
        },
        seconds);
    return steps;
}

TEST(StackingAssistent, CyclesThroughItsFourStatesAndCarriesAFullLoadToAShelfThatTakesIt) {
    AssistantsWorld f;
    f.world.Start();
    f.Fill("/Producers/Laundry", 4, 6);
    f.Fill("/Producers/Kitchen", 5, 2);
    // The canteen shelf is emptier, but it takes no uniforms.
    f.Fill("/Consumers/UniformShelf", 4, 1);
    StackingAssistent& a1 = f.Assistant("A1");
    a1.Object().SetActive(true);
    f.world.StepFrames(2);
    // Hire alone does not enter a state before the world steps again, which is why the first
    // expected change starts from "".
    a1.Hire();

    const std::vector<Step> expected{
        {"", "MoveToProducerState"},
        {"MoveToProducerState", "AcceptGoodsState"},
        {"AcceptGoodsState", "MoveToConsumerState"},
        {"MoveToConsumerState", "PutGoodsState"},
        {"PutGoodsState", "MoveToProducerState"},
        {"MoveToProducerState", "AcceptGoodsState"},
    };
    EXPECT_EQ(Record(f, a1, 60.0, expected.size()), expected);
    // One uniform was there at the start and three were brought, which makes 4.
    EXPECT_EQ(f.Stack("/Consumers/UniformShelf").Count(), 4) << "a full load of three uniforms";
    EXPECT_EQ(f.Stack("/Consumers/CanteenShelf").Count(), 0);
    // Of the six uniforms three are gone to the shelf. The other three are counted in the laundry
    // and in the assistant's hands together, so the check holds however far the second loading has
    // got.
    EXPECT_EQ(f.Stack("/Producers/Laundry").Count() + a1.StackPresenter()->Count(), 3)
        << "the second load comes from the laundry, still the fullest";
}

TEST(StackingAssistent, TakesNothingAtAProducerItCrossesSoItsLoadEmptiesAtOneShelf) {
    AssistantsWorld f;
    f.world.Start();
    // The kitchen holds 5 against the laundry's 2, so the kitchen is the target and the laundry is
    // merely on the way.
    f.Fill("/Producers/Laundry", 4, 2);
    f.Fill("/Producers/Kitchen", 5, 5);
    StackingAssistent& a1 = f.Assistant("A1");
    a1.Object().SetActive(true);
    // Behind the laundry: the way to the fuller kitchen leads straight through it.
    f.Get<Engine::NavAgent>("/Workers/A1").Warp({-6, 0, 8});
    f.world.StepFrames(2);
    a1.Hire();

    ASSERT_TRUE(f.world.StepUntil([&] { return AssistantsWorld::StateOf(a1) == "AcceptGoodsState"; }, 20.0));
    EXPECT_EQ(f.Stack("/Producers/Laundry").Count(), 2) << "no uniform taken on the way";
    ASSERT_TRUE(f.world.StepUntil([&] { return AssistantsWorld::StateOf(a1) == "PutGoodsState"; }, 20.0));
    // Leaving PutGoodsState needs empty hands; a uniform picked up on the way would have stayed in
    // them at the canteen shelf.
    EXPECT_TRUE(
        f.world.StepUntil([&] { return AssistantsWorld::StateOf(a1) == "MoveToProducerState"; }, 20.0))
        << "the shelf took the whole load";
    EXPECT_EQ(f.Stack("/Consumers/CanteenShelf").Count(), 3);
}

TEST(StackingAssistent, WithNoActiveProducerItWaitsAndGoesToOneOnceItIsUnlocked) {
    AssistantsWorld f;
    // Both producers are switched off before the world starts, so the assistant has had no target
    // to remember.
    f.Object("/Producers/Laundry").SetActive(false);
    f.Object("/Producers/Kitchen").SetActive(false);
    f.world.Start();
    StackingAssistent& a1 = f.Assistant("A1");
    a1.Object().SetActive(true);
    a1.Hire();
    f.world.StepSeconds(3.0);
    EXPECT_EQ(AssistantsWorld::StateOf(a1), "MoveToProducerState");
    // The assistant stays in its moving state with no target, and so can pick one as soon as a
    // producer comes on.
    EXPECT_EQ(a1.TargetTransform(), nullptr);

    f.Object("/Producers/Kitchen").SetActive(true);
    f.Fill("/Producers/Kitchen", 5, 4);
    EXPECT_TRUE(f.world.StepUntil([&] { return AssistantsWorld::StateOf(a1) == "AcceptGoodsState"; }, 20.0));
    // The sum is 4 at whatever moment the state was reached, because an item is either still in
    // the kitchen or already carried.
    EXPECT_EQ(a1.StackPresenter()->Count() + f.Stack("/Producers/Kitchen").Count(), 4);
}

TEST(StackingAssistent, APlayerInTheProducerTakesItOverAndTheAssistantFinishesItsLoadOnceThePlayerLeaves) {
    AssistantsWorld f;
    f.world.Start();
    f.Fill("/Producers/Laundry", 4, 8);
    StackingAssistent& a1 = f.Assistant("A1");
    a1.Object().SetActive(true);
    a1.Hire();
    // Stops at the first uniform, while a load of three still has room; a full assistant would
    // leave on its own.
    ASSERT_TRUE(f.world.StepUntil([&] { return a1.StackPresenter()->Count() == 1; }, 20.0));
    // The player stands in the same zone.
    auto* hands = f.Object("/Player").GetComponent<Brenvik::IdleGame::PlayerStackPresenter>();
    f.Get<Engine::NavAgent>("/Player").Warp(f.Object("/Producers/Laundry").Node().Position());
    f.world.StepSeconds(1.0);
    // Taken a second after the player arrived, so a transfer already under way has settled before
    // the count is compared.
    const int heldByAssistant = a1.StackPresenter()->Count();
    f.world.StepSeconds(1.0);
    EXPECT_GT(hands->Count(), 0) << "the player is served";
    EXPECT_EQ(a1.StackPresenter()->Count(), heldByAssistant) << "and the assistant is not";
    EXPECT_EQ(AssistantsWorld::StateOf(a1), "AcceptGoodsState");

    f.Get<Engine::NavAgent>("/Player").Warp({0, 0, 12});
    // The player may have emptied the laundry, so it is refilled to let the assistant complete its
    // load.
    f.Fill("/Producers/Laundry", 4, 4);
    EXPECT_TRUE(
        f.world.StepUntil([&] { return AssistantsWorld::StateOf(a1) == "MoveToConsumerState"; }, 10.0));
}

// The parameter says whether the second world, the one after the restart, reverses the order of
// ties; the first world keeps the default order.
class AssistantsRestart : public ::testing::TestWithParam<bool> {};

TEST_P(AssistantsRestart, BothHiredAssistantsAreBackAtWorkWithinTenSecondsWhateverTheStartOrder) {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    {
        AssistantsWorld first(store);
        first.world.Start();
        first.Get<Brenvik::IdleGame::SoftCurrencyHolder>("/Player").Add(1000);
        // The workers are switched on before their zones are paid, and the money is added first
        // because PayZone needs it.
        first.Object("/Workers/A1").SetActive(true);
        first.Object("/Workers/A2").SetActive(true);
        ASSERT_TRUE(first.PayZone("/Zones/ZoneA1"));
        ASSERT_TRUE(first.PayZone("/Zones/ZoneA2"));
        first.world.StepSeconds(1.0);
        ASSERT_TRUE(first.Assistant("A2").IsHired());
    }
    // Only the store is carried over. Nobody pays or hires again, so both assistants must find
    // their hire in it.
    AssistantsWorld again(store, GetParam());
    again.world.Start();
    again.Fill("/Producers/Laundry", 4, 6);
    again.Fill("/Producers/Kitchen", 5, 6);
    again.world.StepSeconds(10.0);
    for (const char* name : {"A1", "A2"}) {
        SCOPED_TRACE(name);
        StackingAssistent& assistant = again.Assistant(name);
        EXPECT_TRUE(assistant.Object().ActiveInHierarchy());
        EXPECT_TRUE(assistant.IsHired());
        EXPECT_FALSE(assistant.GetComponent<AssistantAnimator>()->IsLookingAtPlayer());
        EXPECT_NE(AssistantsWorld::StateOf(assistant), "");
    }
    // Adds up goods on the shelves and in both assistants' hands, so it does not matter where in
    // the cycle the ten seconds end. Four is more than a single load of three.
    const int moved =
        again.Stack("/Consumers/UniformShelf").Count() + again.Stack("/Consumers/CanteenShelf").Count() +
        again.Assistant("A1").StackPresenter()->Count() + again.Assistant("A2").StackPresenter()->Count();
    EXPECT_GE(moved, 4) << "goods are on the move";
}

// The lambda turns the flag into a readable test name, so a failure says which start order broke.
INSTANTIATE_TEST_SUITE_P(StartOrder, AssistantsRestart, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TiesReversed" : "SceneOrder"; });

}  // namespace
