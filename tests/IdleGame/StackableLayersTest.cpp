/*
 * Checks the table that pairs layer numbers with names: its fixed size, the name forced onto entry
 * 0, and lookup in both directions. Cases that need names go through Loaded, which writes them
 * into the reflected field and then runs OnLoaded, so they see the table as it stands after
 * loading.
 */
#include "IdleGame/StackableLayers.h"

#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Reflect.h"

namespace {

using Brenvik::IdleGame::StackableLayers;

// A table as a scene file gives it: `names` as the stored list, then loaded.
StackableLayers Loaded(std::vector<std::string> names) {
    StackableLayers table;
    Engine::FieldCollector fields;
    table.Reflect(fields);
    // The list is taken as the first reflected field, so std::get throws here if a field of
    // another kind is ever reflected ahead of it.
    auto& list = std::get<Engine::ListField>(fields.fields.at(0).second.value);
    list.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) *std::get<std::string*>(list.element(i).value) = names[i];
    table.OnLoaded();
    return table;
}

TEST(StackableLayersTest, ANewTableHas32EmptyEntries) {
    StackableLayers table;
    EXPECT_EQ(table.AllLayers().size(), 32u);
    EXPECT_TRUE(table.Layers().empty());
    EXPECT_EQ(table.NameToLayer(""), 0);
}

TEST(StackableLayersTest, LoadingNamesEntryZeroAndKeeps32Entries) {
    // One list is shorter than 32 and one longer, so both filling up and cutting off are covered.
    for (const auto& names :
         {std::vector<std::string>{"x", "Prisoner", "", "Soap"}, std::vector<std::string>(40, "y")}) {
        const StackableLayers table = Loaded(names);
        EXPECT_EQ(table.AllLayers().size(), 32u);
        EXPECT_EQ(table.LayerToName(0), "Default Stackable");
    }
    const StackableLayers table = Loaded({"", "Prisoner", "", "Soap"});
    // Empty entries are skipped, so a position here is not a layer number: "Soap" is at index 2
    // but is layer 3.
    EXPECT_EQ(table.Layers(), (std::vector<std::string>{"Default Stackable", "Prisoner", "Soap"}));
    EXPECT_EQ(table.LayerToName(3), "Soap");
    EXPECT_EQ(table.LayerToName(31), "");
}

TEST(StackableLayersTest, NamesAndNumbersTranslateBothWays) {
    const StackableLayers table = Loaded({"", "Soap", "Food", "Soap"});
    struct Case {
        const char* name;
        int layer;
    };
    // "Soap" is stored at 1 and 3, and the lower number wins.
    for (const Case c : {Case{"Soap", 1}, Case{"Food", 2}, Case{"soap", -1}, Case{"Default Stackable", 0},
                         Case{"Bread", -1}})
        EXPECT_EQ(table.NameToLayer(c.name), c.layer) << c.name;
    for (int layer : {-1, 32}) {
        try {
            table.LayerToName(layer);
            ADD_FAILURE() << layer << " was accepted";
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "layer");
        }
    }
}

}  // namespace
