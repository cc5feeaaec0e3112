// Damaged saved money never raises through the game: each stored text below goes through the holder's
// own load path, and the holder then runs, earns and saves. Text that is no JSON object, or whose
// balance does not fit (not a whole number of int's range), is kept aside under
// "SoftCurrency.unreadable", exactly as it was.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace {

using Brenvik::IdleGame::SoftCurrencyHolder;

std::vector<std::string> StoredTexts() {
    std::vector<std::string> texts = {
        R"({"_value":"1250"})",
        R"({"_value":true})",
        R"({"_value":null})",
        R"({"_value":[1250]})",
        R"({"_value":{"_value":1250}})",
        R"({"_value":1e308})",
        R"({"_value":-1e308})",
        R"({"_value":18446744073709551615})",
        R"({"_value":-9223372036854775808})",
        R"({"_value":2147483648})",
        R"({"_value":-5})",
        R"({"_value":12.5})",
        R"({})",
        R"({"value":1250})",
        R"([{"_value":1250}])",
        "[]",
        "1250",
        "\"1250\"",
        "null",
        "",
        " ",
        "{\"_value\":\"\xff\xfe\"}",
        "{\"\xc0\x80\":1}",
        "\xef\xbb\xbf{}",
        std::string(20000, '[') + std::string(20000, ']'),
        R"({"_value":)" + std::string(20000, '[') + std::string(20000, ']') + "}",
    };
    // Every cut and a byte change at every place of a sound document.
    const std::string sound = R"({"_value":1250})";
    for (std::size_t i = 0; i < sound.size(); ++i) {
        texts.push_back(sound.substr(0, i));
        std::string flipped = sound;
        flipped[i] = static_cast<char>(0x80 | i);
        texts.push_back(flipped);
    }
    return texts;
}

/// The objects above whose balance does not fit.
const std::set<std::string> Misfits = {
    R"({"_value":"1250"})",
    R"({"_value":true})",
    R"({"_value":[1250]})",
    R"({"_value":{"_value":1250}})",
    R"({"_value":1e308})",
    R"({"_value":-1e308})",
    R"({"_value":18446744073709551615})",
    R"({"_value":-9223372036854775808})",
    R"({"_value":2147483648})",
    R"({"_value":12.5})",
    R"({"_value":)" + std::string(20000, '[') + std::string(20000, ']') + "}",
};

TEST(SoftCurrencyStoredTextTest, NoStoredTextRaisesAndUnreadableTextIsKeptAside) {
    for (const std::string& text : StoredTexts()) {
        SCOPED_TRACE(text.substr(0, 60));
        auto store = std::make_shared<Engine::MemoryPreferenceStore>();
        store->SetString("SoftCurrency", text);
        Engine::TestWorld world(0, store);
        auto& holder = world.Make<SoftCurrencyHolder>("Player");
        try {
            world.Start();
            world.StepFrames(2);
            const bool readable =
                Engine::JsonRecord::ParseRecord(text).has_value() && !Misfits.contains(text);
            EXPECT_EQ(store->HasKey("SoftCurrency.unreadable"), !readable);
            if (!readable) {
                EXPECT_EQ(store->GetString("SoftCurrency.unreadable"), text);
                EXPECT_EQ(holder.Value(), 0);
            }
            const int before = holder.Value();
            holder.Add(1);
            EXPECT_GE(holder.Value(), before);
            holder.Object().SetActive(false);
            EXPECT_TRUE(Engine::JsonRecord::ParseRecord(store->GetString("SoftCurrency")).has_value());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "raised " << e.what();
        }
    }
}

}  // namespace
