// A long scripted run of a whole chain of queues, with shelves stocked at random and a shop that
// closes and opens again: no prisoner is lost or doubled by any hand-over, in any frame.
#include <gtest/gtest.h>

#include "Game/Prisoners/BeforeShowerQueueContainer.h"
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/QueueContainer.h"
#include "PipelineAudit.h"
#include "ShopFixture.h"

namespace {

using TestSupport::SetSetting;

struct Pipeline : TestSupport::QueueFixture {
    static constexpr int PoolSize = 16;

    Distributor& start = MakeQueue<Distributor>("Start", {-20, 0, -20}, 6, 0.4f);
    BeforeShowerQueueContainer& line = MakeQueue<BeforeShowerQueueContainer>("Line", {-20, 0, -10}, 6, 0.5f);
    Distributor& shower = MakeQueue<Distributor>("Shower", {-20, 0, 0}, 1, 1.5f);
    Distributor& hall = MakeQueue<Distributor>("Hall", {-10, 0, 0}, 4, 0.5f);
    QueueContainer& uniforms = MakeQueue<QueueContainer>("Uniforms", {0, 0, -8}, 4, 0.5f);
    QueueContainer& canteen = MakeQueue<QueueContainer>("Canteen", {0, 0, 8}, 4, 0.5f);
    Distributor& yard = MakeQueue<Distributor>("Yard", {10, 0, 0}, 4, 0.5f);
    QueueContainer& desk = MakeQueue<QueueContainer>("Desk", {20, 0, 0}, 4, 0.5f);
    Distributor& end = MakeQueue<Distributor>("End", {25, 0, 10}, 4, 0.5f);
    Engine::SceneObject& exit = MakePoint({25, 0, -20}, "Exit");
    Store& showerRoom = Open(shower, "ShowerRoom");
    std::vector<Shop*> shops;
    std::vector<Brenvik::IdleGame::StackPresenter*> shelves;
    std::vector<PrisonerMover*> pool;
    int sold = 0;
    int items = 0;
    std::vector<Engine::Subscription> logs;

    Pipeline() {
        SetQueues(start, {&line});
        SetSetting(line, "_store", &showerRoom);
        TestSupport::SetRefList(line, "_listForShower", {&shower});
        SetSetting(line, "_distributor", &hall);
        SetQueues(shower, {&hall});
        Open(hall, "HallRoom");
        SetQueues(hall, {&uniforms, &canteen});
        Open(yard, "YardRoom");
        SetQueues(yard, {&desk});
        SetSetting(uniforms, "_isSuitQueue", true);
        for (QueueContainer* shopLine : {&uniforms, &canteen, &desk}) {
            auto& shelf = world.Make<Brenvik::IdleGame::StackPresenter>(shopLine->Object().Name() + "Shelf");
            SetSetting(shelf, "_capacity", 6);
            SetSetting(shelf, "_stackableTypes._value", -1);
            Shop& shop = world.Make<Shop>(shopLine->Object().Name() + "Shop");
            shop.Node().SetPosition(shopLine->Node().Position() + glm::vec3(0, 0, 1.5f));
            SetSetting(shop, "_stackPresenter", &shelf);
            SetSetting(shop, "_countForSale", 2);
            SetSetting(shop, "_count", 1);
            SetSetting(*shopLine, "_shop", &shop);
            SetSetting(*shopLine, "_distributor", shopLine == &desk ? &end : &yard);
            logs.push_back(shop.Sold.Subscribe([this](int count) { sold += count; }));
            shops.push_back(&shop);
            shelves.push_back(&shelf);
        }
        SetSetting(desk, "_exit", &exit);
        Open(end, "EndRoom");  // with no onward queues: the pipeline ends here
        for (int i = 0; i < PoolSize; ++i) {
            PrisonerMover& p = MakePrisoner({-25, 0, -25 + 0.7f * static_cast<float>(i)});
            p.Object().SetActive(false);
            pool.push_back(&p);
        }
    }

    std::vector<QueueHandler*> Queues() {
        return {&start, &line, &shower, &hall, &uniforms, &canteen, &yard, &desk, &end};
    }
    /// What the bus and the start pool will do: one prisoner out of the pool into the first line.
    void Spawn() {
        if (!start.HasRoom()) return;
        for (PrisonerMover* p : pool)
            if (!p->Object().ActiveSelf()) {
                p->Object().SetActive(true);
                p->Agent()->Warp({-25, 0, -25});
                p->EnableDirtySuit();
                start.Admit(*p);
                return;
            }
    }
    /// What the exit volume will do: a prisoner that reached the exit goes back to the pool.
    int Recycle() {
        int back = 0;
        for (PrisonerMover* p : pool)
            if (p->Object().ActiveSelf() && p->NextPoint() == &exit && p->PathEnded()) {
                p->Object().SetActive(false);
                ++back;
            }
        return back;
    }
    void Stock(Brenvik::IdleGame::StackPresenter& shelf) {
        if (!shelf.CanAddToStack(0)) return;
        Engine::SceneObject& object = world.CreateObject("Item" + std::to_string(++items));
        object.SetActive(false);
        auto& item = *object.AddComponent<Brenvik::IdleGame::StackableObjectPresenter>();
        object.SetActive(true);
        shelf.AddToStackWithoutView(item.Stackable());
    }
};

TEST(PipelineInvariantTest, TenMinutesOfHandOversLoseAndDoubleNoPrisoner) {
    Pipeline f;
    TestSupport::PipelineAudit audit{f.Queues(), f.pool};
    f.world.Start();
    Engine::Random& random = f.world.GetWorld().GetRandom();
    int recycled = 0;
    const int frames = 10 * 60 * 60;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 60 == 0) f.Spawn();
        // The player comes by now and then with an item for one shelf; sometimes the shelves run dry.
        if (frame % 45 == 0 && random.Range(0, 3) != 0)
            f.Stock(*f.shelves[static_cast<std::size_t>(random.Range(0, 3))]);
        // The canteen is closed for a while every two minutes.
        if (frame % 7200 == 3600) f.shops[1]->Object().SetActive(false);
        if (frame % 7200 == 5400) f.shops[1]->Object().SetActive(true);
        f.world.StepFrames(1);
        recycled += f.Recycle();
        const std::string breach = audit.Breach();
        ASSERT_TRUE(breach.empty()) << "frame " << frame << ": " << breach;
    }
    RecordProperty("recycled", recycled);
    RecordProperty("sold", f.sold);
    // Prisoners went round the whole road many times; each pass paid at the desk.
    EXPECT_GT(recycled, 30);
    EXPECT_GE(f.sold, 2 * recycled);
}

}  // namespace
