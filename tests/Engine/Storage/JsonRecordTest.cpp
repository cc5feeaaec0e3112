/*
 * Pins down how records are parsed, read and written. Text goes through ParseRecord, whose result
 * is tested before it is dereferenced, and the typed readers then answer zero, false, an empty
 * string or an empty object where a member is missing or of another kind. A FaultCheck alive
 * during such a read learns of a misfit that the returned value hides. The remaining tests cover
 * which texts count as a record and what DumpRecord does with member order and broken UTF-8.
 */
#include "Engine/Storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::JsonRecord;

TEST(JsonRecordTest, ReadersTakeOnlyMembersOfTheirOwnKind) {
    const auto doc = ParseRecord(R"({
        "int": 7, "negative": -3, "whole": 3.0, "fraction": 2.5, "minInt": -2147483648,
        "pastInt": 2147483648, "huge": 1e300, "flag": true, "one": 1, "text": "hi", "digits": "12",
        "nested": {"_currentCost": 40}, "list": [1], "null": null, "unknownLater": "ignored"
    })");
    // Stops the test here if parsing failed, because the loop below dereferences doc.
    ASSERT_TRUE(doc);

    struct Case {
        const char* member;
        int asInt;
        float asFloat;
        bool asBool;
        std::string asString;
        int nestedCost;  // ReadInt(ReadObject(doc, member), "_currentCost")
    };
    // A number reads as int when it has no fraction and fits: 3.0 gives 3, while 2.5 gives 0
    // rather than 2. 2147483648 is one past the int range, so it gives int 0, yet as a power of
    // two it is an exact float. 1e300 is too large for a float and reads as 0, not infinity.
    // Nothing is converted between kinds: 1 is not true, true is not 1, and "12" is not a number.
    const std::vector<Case> cases = {
        {"int", 7, 7.0f, false, "", 0},
        {"negative", -3, -3.0f, false, "", 0},
        {"whole", 3, 3.0f, false, "", 0},
        {"fraction", 0, 2.5f, false, "", 0},
        {"minInt", -2147483647 - 1, -2147483648.0f, false, "", 0},
        {"pastInt", 0, 2147483648.0f, false, "", 0},
        {"huge", 0, 0.0f, false, "", 0},
        {"flag", 0, 0.0f, true, "", 0},
        {"one", 1, 1.0f, false, "", 0},
        {"text", 0, 0.0f, false, "hi", 0},
        {"digits", 0, 0.0f, false, "12", 0},
        {"nested", 0, 0.0f, false, "", 40},
        {"list", 0, 0.0f, false, "", 0},
        {"null", 0, 0.0f, false, "", 0},
        {"missing", 0, 0.0f, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(ReadInt(*doc, c.member), c.asInt);
        EXPECT_EQ(ReadFloat(*doc, c.member), c.asFloat);
        EXPECT_EQ(ReadBool(*doc, c.member), c.asBool);
        EXPECT_EQ(ReadString(*doc, c.member), c.asString);
        // ReadObject yields an object even for a list, a number or a missing member, so reads can
        // be chained without a check in between.
        const auto nested = ReadObject(*doc, c.member);
        EXPECT_TRUE(nested.is_object());
        EXPECT_EQ(ReadInt(nested, "_currentCost"), c.nestedCost);
    }
    EXPECT_EQ(ReadInt(ordered_json(5), "int"), 0) << "a document that is not an object has no members";
}

TEST(JsonRecordTest, AnOpenFaultCheckHearsOfTheFirstMemberThatDoesNotFit) {
    const auto doc = ParseRecord(R"({"big": 99999999999, "fraction": 2.5, "flag": 1, "text": 3, "int": 4,
                                     "null": null, "nested": [[[1]]], "huge": 1e300})");
    ASSERT_TRUE(doc);
    {
        // A missing or null member falls back to 0 without counting as a fault. That separates
        // "not there" from "there but wrong", which the returned zero cannot do.
        FaultCheck check;
        EXPECT_EQ(ReadInt(*doc, "int"), 4);
        EXPECT_FLOAT_EQ(ReadFloat(*doc, "fraction"), 2.5f);
        EXPECT_EQ(ReadInt(*doc, "null"), 0);
        EXPECT_EQ(ReadInt(*doc, "missing"), 0);
        EXPECT_FALSE(check.Failed()) << check.Fault();
    }
    struct Case {
        const char* member;
        // One signature serves all the readers: lambdas without captures convert to this pointer,
        // and each result is squeezed into a float. A string or object is represented by its size,
        // so 0 means the fallback in every row.
        float (*read)(const ordered_json&, std::string_view);
        const char* said;
    };
    const std::vector<Case> cases = {
        {"big", [](const ordered_json& d, std::string_view m) { return float(ReadInt(d, m)); },
         "holds 99999999999, not a whole number from -2147483648 to 2147483647"},
        {"fraction", [](const ordered_json& d, std::string_view m) { return float(ReadInt(d, m)); },
         "holds 2.5, not a whole number from -2147483648 to 2147483647"},
        {"flag", [](const ordered_json& d, std::string_view m) { return float(ReadBool(d, m)); },
         "holds 1, not true or false"},
        {"text", [](const ordered_json& d, std::string_view m) { return float(ReadString(d, m).size()); },
         "holds 3, not a string"},
        {"nested", [](const ordered_json& d, std::string_view m) { return float(ReadObject(d, m).size()); },
         "holds an array, not an object"},
        {"huge", ReadFloat, "holds 1e+300, not a number within the range of float"},
    };
    for (const auto& c : cases) {
        // Opened before the inner check and asked after that one has closed, so a fault passed
        // outwards at closing time would show up here as well.
        FaultCheck outer;
        {
            FaultCheck check;
            EXPECT_EQ(c.read(*doc, c.member), 0.0f) << c.member;
            EXPECT_EQ(check.Fault(), "member \"" + std::string(c.member) + "\" " + c.said);
            // Causes a second misfit on purpose, since 2.5 does not read as an int. The message
            // must go on naming the member from the row.
            ReadInt(*doc, "fraction");
            EXPECT_NE(check.Fault().find(c.member), std::string::npos) << "the first fault counts";
        }
        EXPECT_FALSE(outer.Failed()) << "only the innermost check hears of it";
    }
}

TEST(JsonRecordTest, ParseRecordAcceptsOnlyObjects) {
    // Several of these are valid JSON but not objects, such as [1], 3 and null. The one with
    // trailing text begins with a complete object, so a parser that stops after the first value
    // would wrongly accept it.
    for (const char* text : {"", "{", R"({"a": 1} trailing)", "[1]", "3", "null", R"("text")", "{'a': 1}"}) {
        EXPECT_FALSE(ParseRecord(text)) << text;
    }
    EXPECT_TRUE(ParseRecord("{}"));
    EXPECT_TRUE(ParseRecord(R"( {"_value": 1} )"));
}

TEST(JsonRecordTest, MembersKeepTheOrderTheyWereWrittenIn) {
    // The names are deliberately out of alphabetical order: a map sorted by key would put
    // _areaMask first and fail the text comparison below.
    ordered_json stats;
    stats["_speed"] = 3.5;
    stats["_capacity"] = 10;
    stats["_areaMask"] = 9;
    stats["_isTutorialCompleted"] = true;
    ordered_json record;
    record["_stats"] = stats;

    const std::string text = DumpRecord(record);
    EXPECT_EQ(text, R"({"_stats":{"_speed":3.5,"_capacity":10,"_areaMask":9,"_isTutorialCompleted":true}})");
    EXPECT_EQ(DumpRecord(*ParseRecord(text)), text) << "reading and writing back keeps the order";
}

TEST(JsonRecordTest, DumpRecordReplacesInvalidUtf8InsteadOfThrowing) {
    ordered_json record;
    // The byte 0xFF never occurs in valid UTF-8. The expected bytes EF BF BD encode U+FFFD, the
    // replacement character, so the one bad byte becomes three in the output.
    record["name"] = std::string("ab\xff");
    EXPECT_EQ(DumpRecord(record), "{\"name\":\"ab\xEF\xBF\xBD\"}");
}

}  // namespace
