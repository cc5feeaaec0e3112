/*
 * Exercises a bounded list of item pointers that takes in only items whose layer is in a mask, and
 * the mask on its own. The fixture holds three items of layer 2 and a storage with room for
 * exactly three, so one Fill leaves it full. Tests change the storage through its add and remove
 * calls, then compare the order of pointers left in it with what its Added and Removed events
 * reported. Refused calls are checked for both the error raised and the absence of any change or
 * event.
 */
#include "IdleGame/Model/StackStorage.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Engine/Core/Errors.h"

namespace {

using Brenvik::IdleGame::StackableLayerMask;
using Brenvik::IdleGame::Model::StackableObject;
using Brenvik::IdleGame::Model::StackStorage;

// Binary 100 sets bit 2 alone, so layer 2 passes and layers 0 and 3 do not.
constexpr int Layer2Only = 0b100;

// Items are told apart by identity only, so they need no scene node here.
class StackStorageTest : public ::testing::Test {
protected:
    StackableObject first{nullptr, 2};
    StackableObject second{nullptr, 2};
    StackableObject third{nullptr, 2};
    // Declared after the items, so it is destroyed before them and its pointers stay valid for its
    // whole life.
    StackStorage storage{3, StackableLayerMask(Layer2Only)};

    void Fill() {
        storage.Add(&first);
        storage.Add(&second);
        storage.Add(&third);
    }
    // Returns a copy, a snapshot of the order at the time of the call; storage.Data() bound to a
    // reference follows later changes instead.
    std::vector<StackableObject*> Items() const { return storage.Data(); }
};

struct MaskCase {
    int mask;
    int layer;
    bool contains;
};

TEST(StackableLayerMaskTest, OnlyTheLowFiveBitsOfTheLayerCount) {
    // A layer is reduced to layer & 31 before its bit is looked up: 34 is 32 + 2 and -30 is -32 +
    // 2, so both count as layer 2, while -1 becomes 31, the one bit set in INT_MIN.
    const MaskCase cases[] = {
        {Layer2Only, 2, true},  {Layer2Only, 34, true}, {Layer2Only, -30, true}, {Layer2Only, 3, false},
        {Layer2Only, 0, false}, {INT_MIN, 31, true},    {INT_MIN, -1, true},     {1, 32, true},
        {-1, 17, true},         {0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StackableLayerMask(c.mask).ContainsLayer(c.layer), c.contains)
            << "mask " << c.mask << " layer " << c.layer;
    }
}

TEST_F(StackStorageTest, CanAddNeedsRoomAndALayerInTheMask) {
    EXPECT_TRUE(storage.CanAdd(2));
    EXPECT_TRUE(storage.CanAdd(34));
    EXPECT_FALSE(storage.CanAdd(3));
    Fill();
    EXPECT_FALSE(storage.CanAdd(2));

    // The mask -1 has every bit set, so the refusals below can come only from a capacity of zero
    // or less.
    for (int capacity : {0, -1}) {
        const StackStorage none(capacity, StackableLayerMask(-1));
        for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(none.CanAdd(layer)) << capacity;
    }
}

TEST_F(StackStorageTest, AddAppendsAtTheTopAndReportsAfterwards) {
    const auto& data = storage.Data();  // taken once: it must follow later changes
    std::vector<int> countsSeen;
    // The listener reads the storage from inside the event, which proves the item is already at
    // the end and counted when Added is raised.
    auto sub = storage.Added.Subscribe([&](StackableObject* item) {
        EXPECT_EQ(storage.Data().back(), item);
        countsSeen.push_back(storage.Count());
    });
    Fill();
    EXPECT_EQ(data, (std::vector<StackableObject*>{&first, &second, &third}));
    EXPECT_EQ(countsSeen, (std::vector<int>{1, 2, 3}));
}

TEST_F(StackStorageTest, RefusedAddChangesNothing) {
    StackableObject wrongLayer{nullptr, 3};
    StackableObject extra{nullptr, 2};
    // One of three places is taken, so the two refusals in the loop are due to the layer and to
    // null, not to lack of room.
    storage.Add(&first);
    int events = 0;
    auto sub = storage.Added.Subscribe([&](StackableObject*) { ++events; });

    // The cast gives both elements of the braced list one type; with a bare nullptr the list's
    // type could not be deduced.
    for (StackableObject* refused : {&wrongLayer, static_cast<StackableObject*>(nullptr)}) {
        try {
            storage.Add(refused);
            ADD_FAILURE() << "the add was accepted";
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "stackable can't be added");
        }
    }
    storage.Add(&second);
    storage.Add(&third);
    // This item has an accepted layer, so it is refused only because three items are held.
    EXPECT_THROW(storage.Add(&extra), Engine::InvalidOperationError);
    // The listener was attached after the first add, so only the second and third items are
    // counted, and none of the three refused adds.
    EXPECT_EQ(events, 2);
    EXPECT_EQ(Items(), (std::vector<StackableObject*>{&first, &second, &third}));
}

TEST_F(StackStorageTest, RemoveTakesTheFirstOccurrenceAndFailsOnceGone) {
    storage.Add(&first);
    storage.Add(&second);
    storage.Add(&first);  // duplicates are not checked
    std::vector<StackableObject*> removed;
    auto sub = storage.Removed.Subscribe([&](StackableObject* item) {
        EXPECT_EQ(storage.Count(), 2);
        removed.push_back(item);
    });

    storage.Remove(&first);
    EXPECT_EQ(Items(), (std::vector<StackableObject*>{&second, &first}));
    EXPECT_EQ(removed, (std::vector<StackableObject*>{&first}));
    // The listener expects a count of 2, which holds only for the first removal; the next one
    // leaves 1, so it has to be detached first.
    sub.Reset();
    storage.Remove(&first);
    try {
        storage.Remove(&first);
        ADD_FAILURE() << "removed an item that was not held";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "stackable not in stack");
    }
    EXPECT_EQ(Items(), (std::vector<StackableObject*>{&second}));
}

TEST_F(StackStorageTest, RemoveAtOutsideTheItemsFailsAndChangesNothing) {
    Fill();
    int events = 0;
    auto sub = storage.Removed.Subscribe([&](StackableObject*) { ++events; });
    // Valid indices are 0 to 2 here, so 3 is one past the end and -1 just before the start.
    for (int index : {-1, 3, INT_MIN}) {
        try {
            storage.RemoveAt(index);
            ADD_FAILURE() << "index " << index << " was accepted";
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "index");
        }
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Items(), (std::vector<StackableObject*>{&first, &second, &third}));
}

TEST_F(StackStorageTest, RemoveAtClosesTheGap) {
    Fill();
    StackableObject* reported = nullptr;
    auto sub = storage.Removed.Subscribe([&](StackableObject* item) { reported = item; });

    EXPECT_EQ(storage.RemoveAt(0), &first);
    EXPECT_EQ(reported, &first);
    EXPECT_EQ(Items(), (std::vector<StackableObject*>{&second, &third}));
    // Two items are left after the first removal, so this is index 1, the top.
    EXPECT_EQ(storage.RemoveAt(storage.Count() - 1), &third);
    EXPECT_EQ(Items(), (std::vector<StackableObject*>{&second}));
}

TEST_F(StackStorageTest, ContainsComparesIdentityAndExactLayers) {
    // Built with the same arguments as first, so only its address tells it apart.
    StackableObject twin{nullptr, 2};
    storage.Add(&first);
    EXPECT_TRUE(storage.Contains(&first));
    EXPECT_FALSE(storage.Contains(&twin));
    EXPECT_FALSE(storage.Contains(nullptr));
    EXPECT_TRUE(storage.Contains(2));
    // CanAdd(34) is true for this storage, but Contains compares the layer number as it stands,
    // and 34 is not 2.
    EXPECT_FALSE(storage.Contains(34));  // the mask rule does not apply here
}

TEST_F(StackStorageTest, LoweredCapacityKeepsItemsAndRefusesUntilThereIsRoom) {
    Fill();
    storage.ChangeCapacity(1);
    EXPECT_EQ(storage.Capacity(), 1);
    EXPECT_EQ(storage.Count(), 3);
    EXPECT_FALSE(storage.CanAdd(2));
    storage.RemoveAt(0);
    storage.RemoveAt(0);
    // Two removals bring the count from 3 to 1, which still equals the capacity; only the third
    // opens a place.
    EXPECT_FALSE(storage.CanAdd(2));
    storage.RemoveAt(0);
    EXPECT_TRUE(storage.CanAdd(2));
}

}  // namespace
