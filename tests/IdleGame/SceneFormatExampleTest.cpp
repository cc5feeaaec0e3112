// The example of docs/scene-format.md stays a sound scene file for the types the game registers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/SceneFile/SceneLoader.h"
#include "GameComponents.h"

namespace {

// Returns the text between the first json fence and the next closing one. A file that cannot be
// read gives no text, so it ends in the same empty result as a file without a fence, and the test
// stops there.
std::string FirstJsonBlock(const std::filesystem::path& markdown) {
    std::ifstream in(markdown);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::string fence = "```json\n";
    auto start = all.find(fence);
    if (start == std::string::npos) return {};
    start += fence.size();
    // Without a closing fence the length becomes too large and substr cuts it to the end of the
    // text.
    return all.substr(start, all.find("```", start) - start);
}

TEST(SceneFormatExampleTest, TheDocumentedExampleIsSound) {
    const auto doc = std::filesystem::path(GK_SCENES_DIR).parent_path() / "docs" / "scene-format.md";
    const std::string example = FirstJsonBlock(doc);
    ASSERT_FALSE(example.empty()) << doc;
    auto faults = MakeGameSceneLoader().CheckText(example, doc.string());
    EXPECT_TRUE(faults.empty()) << Engine::JoinErrors(faults);
}

}  // namespace
