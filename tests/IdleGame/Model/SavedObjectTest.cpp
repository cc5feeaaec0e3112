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
    // Declared after the store it is built on, and so destroyed before it.
    Currency record{store, "record"};

    // Loads `text` into a record that already holds 50, so fields left untouched would show.
    int LoadedValue(const std::string& text) {
        Currency target(store, "record");
        // An empty object must bring these 50 down to 0; a result of 50 would mean that Load() had
        // skipped the missing member.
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

// Without an entry, Load() leaves the record as it is, here at 7. That differs from a document
// without the member, which sets the value to 0.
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

// Only the top level counts: the 3 inside the nested object must not replace the 9 beside it.
TEST_F(SavedObjectTest, UnknownMembersAreIgnoredAndMissingOnesReadZero) {
    const Document cases[] = {
        {R"({"_value":9})", 9},
        {R"({"_extra":1,"_value":9,"_nested":{"_value":3}})", 9},
        {R"({})", 0},
        {R"({"_other":5})", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadedValue(c.text), c.value) << c.text;
}

// The texts fail in two ways: some are not JSON at all, while "[1,2]" and "42" are valid JSON but
// not an object. In both cases the text moves from its key to a second one, and the record goes on
// from 0.
TEST_F(SavedObjectTest, AnUnreadableDocumentIsKeptAsideAndTheRecordStartsAfresh) {
    for (const std::string text : {"{\"_value\":12", "", "not json", "[1,2]", "42"}) {
        // Clears what the round before kept aside; otherwise this round's text would be stored
        // under a numbered key.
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
        // find() gives the first line break, so finding it at the very end means that the warning
        // is exactly one line.
        EXPECT_EQ(warning.find('\n'), warning.size() - 1) << "one line: " << warning;

        fresh.Add(3);
        fresh.Save();  // a new start does not overwrite what was kept aside
        EXPECT_EQ(store.GetString("record"), "{\"_value\":3}");
        EXPECT_EQ(store.GetString("record.unreadable"), text);
    }
}

// A readable document can still hold a value that is no int: too large, with a fraction, or of
// another type. It is treated like an unreadable one, so the player's stored figure survives under
// the second key and is not replaced by 0 or a rounded number.
TEST_F(SavedObjectTest, ABalanceThatDoesNotFitIsKeptAsideWholeNotZeroed) {
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {R"({"_value":99999999999})", "99999999999"},
        {R"({"_value":18446744073709551616})", "1.8446744073709552e+19"},
        {R"({"_value":12.5})", "12.5"},
        {R"({"_value":"1250"})", "\"1250\""},
        {R"({"_value":true})", "true"},
    };
    for (const auto& c : cases) {
        store.DeleteAll();
        store.SetString("record", c.text);
        ::testing::internal::CaptureStderr();
        Currency loaded(store, "record");
        loaded.Load();
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded.Value(), 0) << c.text;
        EXPECT_EQ(store.GetString("record.unreadable"), c.text);
        // The warning names the member and quotes its value. The second case is 2 to the power of
        // 64, one more than an unsigned 64-bit integer holds, and so it is quoted in
        // floating-point form.
        EXPECT_NE(warning.find("\"_value\" holds " + std::string(c.said)), std::string::npos) << warning;
        EXPECT_EQ(warning.find('\n'), warning.size() - 1) << "one line: " << warning;
        loaded.Add(1);
        loaded.Save();
        EXPECT_EQ(store.GetString("record.unreadable"), c.text) << "the next save does not write over it";
    }
    // Both go through LoadedValue, whose record holds 50 beforehand, so 0 and the largest int must
    // really come from the document.
    EXPECT_EQ(LoadedValue(R"({"_value":null})"), 0) << "null is a missing member (a float that was NaN)";
    EXPECT_EQ(LoadedValue(R"({"_value":2147483647})"), 2147483647);
}

// The store is not cleared between the rounds, so each text finds the earlier ones still kept. The
// first takes the plain suffix and the later ones count on from 2.
TEST_F(SavedObjectTest, ALaterUnreadableDocumentNeverOverwritesAnEarlierKeptOne) {
    ::testing::internal::CaptureStderr();
    for (const char* text : {"{", R"({"_value":1.5})", "[]"}) {
        store.SetString("record", text);
        // A temporary record is enough, since moving the text aside happens within Load().
        Currency(store, "record").Load();
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.GetString("record.unreadable"), "{");
    EXPECT_EQ(store.GetString("record.unreadable.2"), R"({"_value":1.5})");
    EXPECT_EQ(store.GetString("record.unreadable.3"), "[]");
}

// The key must end in ".unreadable", or go on with a dot and a number. A dot with nothing after
// it, a letter in place of the number, or more letters joined to the word make it an ordinary key.
TEST(UnreadableKey, NamesOnlyKeptAsideDocuments) {
    using Brenvik::IdleGame::Model::IsUnreadableKey;
    for (const char* key : {"SoftCurrency.unreadable", "a.unreadable.2", "a.unreadable.17"})
        EXPECT_TRUE(IsUnreadableKey(key)) << key;
    for (const char* key : {"SoftCurrency", "a.unreadable.", "a.unreadable.x", "a.unreadablex", "unread"})
        EXPECT_FALSE(IsUnreadableKey(key)) << key;
}

}  // namespace
