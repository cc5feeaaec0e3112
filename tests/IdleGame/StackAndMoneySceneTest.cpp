// The example scene of stacks, triggers and money, loaded from its file and played through.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/PlayerStackView.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/SoftCurrencyHolderTrigger.h"
#include "IdleGame/StackPresenterTrigger.h"
#include "IdleGame/StackableLayers.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "IdleGame/StorageStackPresenter.h"
#include "IdleGame/Trigger.h"

namespace {

using namespace Brenvik::IdleGame;

// Each test plays on a freshly loaded copy of the scene, so a moved player, a filled shelf or
// earned money never carries over from one test to the next.
struct StackAndMoneySceneTest : ::testing::Test {
    Engine::TestWorld world;
    // Bound to the world declared just above it: members initialise in declaration order, so the
    // two must not be swapped.
    Engine::Scene& scene = world.GetScene();

    void SetUp() override {
        const auto result = MakeGameSceneLoader().LoadFile(
            scene, std::filesystem::path(GK_SCENES_DIR) / "examples/StackAndMoney.scene.json");
        // A fatal failure here leaves SetUp before the world starts, and GoogleTest then skips the
        // test body, so no test runs on a half-loaded scene.
        ASSERT_TRUE(result.Ok()) << result.Message();
        world.Start();
    }
    // Finds a component by scene path and throws when either the object or the component is
    // missing. That lets callers bind a reference without a null check, and GoogleTest reports the
    // exception as a failure naming the path.
    template <typename T>
    T& At(const char* path) {
        Engine::SceneObject* object = scene.Find(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (!found) throw std::logic_error(std::string("nothing at ") + path);
        return *found;
    }
    Model::StackableObject* Item(const char* path) { return At<StackableObjectPresenter>(path).Stackable(); }
    // Places the player outright instead of moving it along a path, then runs a short stretch of
    // time in which the triggers at the new place can report it.
    void WalkTo(glm::vec3 position) {
        scene.Find("/Player")->Node().SetPosition(position);
        world.StepSeconds(0.05);
    }
};

TEST_F(StackAndMoneySceneTest, ItemsGoOnTheShelfAndFromItToThePlayer) {
    const auto* layers = scene.System<Engine::SceneAssets>().Find<StackableLayers>("StackableLayers");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->NameToLayer("Bread"), 2);

    auto& shelf = At<StorageStackPresenter>("/SoapShelf");
    auto& player = At<PlayerStackPresenter>("/Player");
    auto& zone = At<StackPresenterTrigger>("/SoapShelf");
    std::vector<StackPresenter*> visitors;
    auto visits = zone.Enter.Subscribe([&](StackPresenter* p) { visitors.push_back(p); });
    int arrived = 0;
    auto arrivals = shelf.Added.Subscribe([&](Model::StackableObject*) { ++arrived; });

    // Items change their paths as they change stacks: taken once, by their first place.
    auto* soap1 = Item("/Items/Soap1");
    auto* soap2 = Item("/Items/Soap2");
    EXPECT_FALSE(shelf.CanAddToStack(Item("/Items/Bread")->Layer())) << "the shelf takes soap only";
    shelf.AddToStack(soap1);
    shelf.AddToStack(soap2);
    // Added comes when an item's placement move ends, so the count reaches 2 only after both
    // moves, which must fit into 0.3 seconds.
    EXPECT_TRUE(world.StepUntil([&] { return arrived == 2; }, 0.3));
    EXPECT_EQ(soap2->View()->Parent(), &scene.Find("/SoapShelf/Shelf")->Node());
    // The second soap lies one slot along x from the container's origin, and a slot here is 0.6
    // wide.
    EXPECT_EQ(soap2->View()->LocalPosition(), glm::vec3(0.6f, 0, 0));

    // The origin lies inside the shelf's zone; the list compared next also shows that the visit is
    // reported once, not once per frame.
    WalkTo({0, 0, 0});
    EXPECT_EQ(visitors, std::vector<StackPresenter*>{&player});
    // What a producer zone will do: one item from the shelf to the visitor.
    player.AddToStack(shelf.RemoveAt(shelf.Count() - 1));
    // The carried list takes an item only after its arrival on the player has run, so time must
    // pass before it is read.
    world.StepSeconds(0.3);
    const auto& carried = At<PlayerStackView>("/Player/Hands").Stackables();
    EXPECT_EQ(carried, std::vector{soap2});
    EXPECT_EQ(soap2->View()->Parent(), nullptr) << "handed over to the carried tower";
    EXPECT_EQ(shelf.Data(), std::vector{soap1});
}

TEST_F(StackAndMoneySceneTest, TheMoneyHolderPaysIntoABuyZoneWithItsEffect) {
    auto& money = At<SoftCurrencyHolder>("/Player");
    auto& buyZone = At<SoftCurrencyHolderTrigger>("/ShowerBuyZone");
    auto& mat = At<Trigger>("/DoorMat");
    SoftCurrencyHolder* payer = nullptr;
    auto entering = buyZone.Enter.Subscribe([&](SoftCurrencyHolder* h) {
        payer = h;
        h->SetVFXEnabled(true);
    });

    money.Add(25);
    // Read with no frame stepped after the Add: the balance is written to the preferences at once.
    EXPECT_EQ(world.Prefs().GetString("SoftCurrency"), R"({"_value":25})");
    WalkTo({6, 0, 0});
    // Fatal on a mismatch, because the next line dereferences the payer, which stays null if the
    // zone reported nobody.
    ASSERT_EQ(payer, &money);
    payer->Spend(10);
    // 25 earned less 10 spent leaves 15; the zone handed over the player's own holder, so the
    // spending shows there.
    EXPECT_EQ(money.Value(), 15);
    EXPECT_TRUE(scene.Find("/Player/MoneyVFX")->ActiveSelf());

    WalkTo({0, 0, -6});
    EXPECT_TRUE(mat.IsTrigger());
}

}  // namespace
