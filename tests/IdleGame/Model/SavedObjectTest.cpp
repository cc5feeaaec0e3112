// The stored-record base, seen through the money record, whose document is {"_value": n}.
#include "IdleGame/Model/SavedObject.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Storage/MemoryPreferenceStore.h"
#include "IdleGame/Model/Currency.h"

namespace {

using Brenvik::IdleGame::Model::Currency;

class SavedObjectTest : public ::testing::Test {
protected:
    Engine::MemoryPreferenceStore store;
    Currency record{store, "record"};

    // Loads `text` into a record that already holds 50, so fields left untouched would show.
    int LoadedValue(const std::string& text) {
        Currency target(store, "record");
        target.Add(50);
        store.SetString("record", text);
        target.Load();
        return target.Value();
    }
};

TEST_F(SavedObjectTest, SaveWritesOnlyTheStoredMembersUnderTheKey) {
    record.Add(1234);
    record.Save();
    EXPECT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.GetString("record"), "{\"_value\":1234}");

    record.Spend(34);
    record.Save();  // replaces the earlier document
    Currency reread(store, "record");
    reread.Load();
    EXPECT_EQ(reread.Value(), 1200);
}

TEST_F(SavedObjectTest, LoadWithoutAnEntryKeepsTheInitialValues) {
    record.Add(7);
    record.Load();
    EXPECT_EQ(record.Value(), 7);
    EXPECT_TRUE(store.Entries().empty());
}

struct Document {
    const char* text;
    int value;
};

TEST_F(SavedObjectTest, UnknownMembersAreIgnoredAndMissingOnesReadZero) {
    const Document cases[] = {
        {R"({"_value":9})", 9},
        {R"({"_extra":1,"_value":9,"_nested":{"_value":3}})", 9},
        {R"({})", 0},
        {R"({"_other":5})", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadedValue(c.text), c.value) << c.text;
}

TEST_F(SavedObjectTest, AnUnreadableDocumentIsKeptAsideAndTheRecordStartsAfresh) {
    for (const std::string text : {"{\"_value\":12", "", "not json", "[1,2]", "42"}) {
        store.DeleteAll();
        store.SetString("record", text);
        ::testing::internal::CaptureStderr();
        Currency fresh(store, "record");
        fresh.Load();
        const std::string warning = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(fresh.Value(), 0) << text;
        EXPECT_EQ(store.GetString("record.unreadable"), text);
        EXPECT_FALSE(store.HasKey("record")) << text;
        EXPECT_NE(warning.find("record.unreadable"), std::string::npos) << warning;
        EXPECT_EQ(warning.find('\n'), warning.size() - 1) << "one line: " << warning;

        fresh.Add(3);
        fresh.Save();  // a new start does not overwrite what was kept aside
        EXPECT_EQ(store.GetString("record"), "{\"_value\":3}");
        EXPECT_EQ(store.GetString("record.unreadable"), text);
    }
}

}  // namespace
