#pragma once
// A facility that earns money: the queue in front of it calls `Sale()` when it has served a prisoner,
// and the store raises `Sold(count)` for the money spawner beside it to pay out.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Brenvik::IdleGame::Model {
class StackableObject;
}

/// The base of the shower, the clothing counter at the exit, the shops and the cells. The base
/// itself sells nothing.
class Store : public Engine::Component {
public:
    static constexpr const char* TypeName = "Store";

    /// A sale happened; the number is how many bills to pay out.
    Engine::Event<std::int32_t> Sold;

    /// Makes a sale; the base does nothing.
    virtual void Sale() {}
    /// Whether a prisoner may walk in now. A facility behind a door (a cell) answers with its door;
    /// every other facility is always open to its queue's head.
    virtual bool IsDoorOpened() const { return true; }
    /// Sales made so far.
    int SalesMade() const { return _sales; }

protected:
    void OnSold(std::int32_t count) {
        ++_sales;
        Sold.Invoke(count);
    }
    /// Flies a sold item's node to `point` (where it stands when none) over `duration` seconds and
    /// destroys the item's object on landing.
    void FlyAway(Brenvik::IdleGame::Model::StackableObject& item, const Engine::SceneNode* point,
                 float duration);

private:
    int _sales = 0;
};
