// The contract every preference store keeps, checked on the in-memory store and on the file store.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "Engine/Storage/FilePreferenceStore.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TempFolder.h"

namespace {

using Engine::FilePreferenceStore;
using Engine::MemoryPreferenceStore;

// Creates a fresh store of the type under test for each test, so no keys carry over from one to
// the next. The file store gets a path in its own temporary folder; the in-memory store needs
// none.
template <typename Store>
class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStoreTest() {
        // The branch not taken is discarded at compile time, so a store type needs just the
        // constructor that its own branch calls.
        if constexpr (std::is_same_v<Store, FilePreferenceStore>) {
            store = std::make_unique<Store>(folder / "prefs.json");
        } else {
            store = std::make_unique<Store>();
        }
    }

    // Must stay declared before store: members are destroyed in reverse order, so the store goes
    // away while its folder still exists.
    EngineTests::TempFolder folder;
    std::unique_ptr<Store> store;
};

using Stores = testing::Types<MemoryPreferenceStore, FilePreferenceStore>;
// Runs each TYPED_TEST below once per type in Stores; a further store joins the contract by being
// added to that list.
TYPED_TEST_SUITE(PreferenceStoreTest, Stores);

TYPED_TEST(PreferenceStoreTest, FallbackOnlyForMissingKeys) {
    // Goes through the interface, so the virtual calls are what is tested. The this-> is required
    // because the fixture is a dependent base class here.
    Engine::PreferenceStore& store = *this->store;
    EXPECT_FALSE(store.HasKey("SoftCurrency"));
    EXPECT_EQ(store.GetString("SoftCurrency"), "");
    EXPECT_EQ(store.GetString("SoftCurrency", "{}"), "{}");

    store.SetString("SoftCurrency", "");
    EXPECT_TRUE(store.HasKey("SoftCurrency"));
    EXPECT_EQ(store.GetString("SoftCurrency", "{}"), "") << "an empty value is still a value";
}

TYPED_TEST(PreferenceStoreTest, SetReplacesDeleteRemoves) {
    Engine::PreferenceStore& store = *this->store;
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.SetString("a", "3");
    EXPECT_EQ(store.GetString("a"), "3");

    store.DeleteKey("a");
    // Deleting a key that was never set must pass quietly and leave the other keys alone.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "2");

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.SetString("c", "4");
    EXPECT_EQ(store.GetString("c"), "4") << "the store stays usable after DeleteAll";
}

// The file store writes only when the revision moved, so calls that change nothing must not move it.
TYPED_TEST(PreferenceStoreTest, RevisionMovesOnlyOnRealChanges) {
    // Revision is read through MemoryPreferenceStore, to which the file store binds as a derived
    // class, so one test covers both.
    MemoryPreferenceStore& store = *this->store;
    store.SetString("a", "1");
    const auto afterSet = store.Revision();

    store.SetString("a", "1");
    store.DeleteKey("missing");
    EXPECT_EQ(store.Revision(), afterSet);

    store.SetString("a", "2");
    // Asks just for a larger number, leaving open how far one change moves the revision.
    EXPECT_GT(store.Revision(), afterSet);
    const auto afterChange = store.Revision();
    store.DeleteAll();
    EXPECT_GT(store.Revision(), afterChange);
    const auto afterClear = store.Revision();
    // The store is already empty, so this second DeleteAll changes nothing and must not count.
    store.DeleteAll();
    EXPECT_EQ(store.Revision(), afterClear);
}

}  // namespace
