/*
 * Wires a shop into a world that has not started yet. The member initialisers create the
 * components in the order they are declared, and the constructor body then links them through
 * their settings, so a test can still change a setting before it starts the world itself. After
 * that, Stock fills the shelf and `sold` records the number each sale reports.
 */
#pragma once
// A shop with its shelf, the line in front of it and the distributor behind it.
#include <string>
#include <vector>

#include "Game/Prisoners/PlayerQueueConteiner.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackableObjectPresenter.h"
#include "QueueFixture.h"

namespace TestSupport {

struct ShopFixture : QueueFixture {
    Brenvik::IdleGame::StackPresenter& shelf = MakeShelf();
    Shop& shop = world.Make<Shop>("Shop");
    QueueContainer& line = MakeQueue<QueueContainer>("Line", {0, 0, 0}, 5, 0.25f);
    Distributor& distributor = MakeQueue<Distributor>("Distributor", {8, 0, 0}, 10, 0.25f);
    PlayerQueueConteiner& after = MakeQueue<PlayerQueueConteiner>("After", {16, 0, 0}, 20);
    std::vector<int> sold;
    // Declared after `sold`, which its handler writes to, so it is destroyed before the vector.
    Engine::Subscription soldLog = shop.Sold.Subscribe([this](int count) { sold.push_back(count); });

    // A sale takes `countForSale` items off the shelf and reports `bills` through Sold: with (3,
    // 7) and four items stocked, one item stays and `sold` holds 7.
    explicit ShopFixture(int countForSale = 2, int bills = 3, int distributorSize = 10) {
        SetSetting(distributor, "_startPoolSize", distributorSize);
        shop.Node().SetPosition({0, 0, 2});
        SetSetting(shop, "_stackPresenter", &shelf);
        SetSetting(shop, "_countForSale", countForSale);
        SetSetting(shop, "_count", bills);
        SetSetting(shop, "_point", &MakePoint({0, 0, 4}, "Till").Node());
        SetSetting(line, "_shop", &shop);
        SetSetting(line, "_distributor", &distributor);
        Open(distributor, "DistributorRoom");
        Open(after, "AfterRoom");
        SetQueues(distributor, {&after});
        SetQueues(after, {&after});  // not the end of the pipeline
    }

    Brenvik::IdleGame::StackPresenter& MakeShelf() {
        auto& s = world.Make<Brenvik::IdleGame::StackPresenter>("Shelf");
        SetSetting(s, "_capacity", 20);
        SetSetting(s, "_stackableTypes._value", -1);
        return s;
    }
    /// Puts `count` items on the shelf (without a view, so they arrive at once).
    void Stock(int count) {
        for (int i = 0; i < count; ++i) {
            // The counter runs on across calls, so names stay distinct: Stock(4) makes Item1 to
            // Item4, and a following Stock(3) makes Item5 to Item7.
            Engine::SceneObject& object = world.CreateObject("Item" + std::to_string(++_items));
            object.SetActive(false);
            auto& item = *object.AddComponent<Brenvik::IdleGame::StackableObjectPresenter>();
            object.SetActive(true);
            shelf.AddToStackWithoutView(item.Stackable());
        }
    }

private:
    int _items = 0;
};

}  // namespace TestSupport
