// The scene rule of the level zones' masks, as the scene check reports it.
#include <gtest/gtest.h>

#include <string>

#include "GameComponents.h"

namespace {

std::string Scene(int secondMask) {
    auto zone = [](const char* name, int mask, int level) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "LevelBuyZone", "settings": )" +
               R"({"_totalCost": 10, "_navMeshMaskId": )" + std::to_string(mask) +
               R"(, "_buyZoneLevelLocated": )" + std::to_string(level) + "}}]}";
    };
    return R"({"objects": [)" + zone("Gate3", secondMask, 2) + ", " + zone("Gate2", 6, 1) + "]}";
}

TEST(LevelBuyZoneMasks, AHigherLevelsMaskThatDropsALowerLevelsAreaIsAFault) {
    const auto loader = MakeGameSceneLoader();
    EXPECT_TRUE(loader.CheckText(Scene(14), "sound.scene.json").empty()) << "levels 1..3 hold levels 1..2";

    const auto faults = loader.CheckText(Scene(10), "dropped.scene.json");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].objectPath, "/Gate3");
    EXPECT_EQ(faults[0].field, "LevelBuyZone._navMeshMaskId");
    // The other gate's level is named too: changing either setting can make the fault.
    EXPECT_NE(faults[0].message.find("drops area 2 that /Gate2 (_buyZoneLevelLocated 1)"), std::string::npos)
        << faults[0].message;
}

}  // namespace
