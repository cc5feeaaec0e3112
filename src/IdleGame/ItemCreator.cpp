/*
 * Advances the batch timer by the frame time and cuts a batch down to the room left in the stack.
 */
#include "IdleGame/ItemCreator.h"

#include "Engine/Core/Time.h"

namespace Brenvik::IdleGame {

void ItemCreator::Reflect(Engine::Reflector& r) {
    r.Field("StackPresenter", StackPresenter);
    r.Field("Template", Template);
    r.Field("CreatingItemCount", CreatingItemCount, Engine::Range::Count(10000));
}

void ItemCreator::Update() {
    Timer.Tick(GetTime().DeltaTime());
}

int ItemCreator::CalculateCreatedItemsCount(int count) const {
    const int capacity = StackPresenter ? StackPresenter->Capacity() : 0;
    // With capacity 10, 8 items counted and a batch of 5, 13 exceeds 10 and the result is 2.
    return ItemsCount + count > capacity ? capacity - ItemsCount : count;
}

}  // namespace Brenvik::IdleGame
