// Extreme values in the numeric settings of the shipped scenes. Each changed file is either refused
// by the check with a message naming the setting, or it loads and runs a few seconds of game time
// without anything raising (the world is strict: a contained error fails the run too).
//
// CI runs a random sample (the seed is printed; GK_SWEEP_SEED=N runs the same one again);
// GK_SWEEP=all runs every setting with every value; GK_SWEEP_PART=K/N runs only the K-th of N
// equal parts of it (K from 1), so the whole sweep can run in N processes side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Written into the file as they stand: some are no JSON number at all (NaN) or none a double holds.
const std::vector<std::string> ExtremeValues = {"0",          "-1",    "1e9",        "1e999",
                                                "-1e999",     "NaN",   "2147483647", "-2147483648",
                                                "2147483648", "65536", "12.5",       "1e-30"};

struct Setting {
    std::string file;
    json::json_pointer where;
    std::string name;  // the key the number stands under, as a fault message names it
};

struct SweepRun {
    const Setting* setting;
    const std::string* value;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every number under the settings of a component (of an object or a prefab, at any depth) and of an
// asset; `name` is the innermost key.
void CollectNumbers(const json& value, const json::json_pointer& at, const std::string& name,
                    const std::string& file, std::vector<Setting>& out) {
    if (value.is_number()) out.push_back({file, at, name});
    if (value.is_object())
        for (const auto& [key, member] : value.items()) CollectNumbers(member, at / key, key, file, out);
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i) CollectNumbers(value[i], at / i, name, file, out);
}

void CollectObjects(const json& objects, const json::json_pointer& at, const std::string& file,
                    std::vector<Setting>& out) {
    if (!objects.is_array()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const json& object = objects[i];
        if (object.contains("components"))
            for (std::size_t c = 0; c < object["components"].size(); ++c)
                if (object["components"][c].contains("settings"))
                    CollectNumbers(object["components"][c]["settings"],
                                   at / i / "components" / c / "settings", "", file, out);
        if (object.contains("children")) CollectObjects(object["children"], at / i / "children", file, out);
    }
}

std::vector<Setting> NumericSettings(const std::string& file, const json& document) {
    std::vector<Setting> out;
    CollectObjects(document.value("objects", json::array()), json::json_pointer("/objects"), file, out);
    CollectObjects(document.value("prefabs", json::array()), json::json_pointer("/prefabs"), file, out);
    if (document.contains("assets"))
        for (const auto& [kind, named] : document["assets"].items())
            for (const auto& [asset, settings] : named.items())
                CollectNumbers(settings, json::json_pointer("/assets") / kind / asset, "", file, out);
    return out;
}

// The file with `value` written in place of the setting, as text.
std::string WithValue(const json& document, const Setting& setting, const std::string& value) {
    json changed = document;
    const std::string mark = "\"@@sweep@@\"";
    changed[setting.where] = "@@sweep@@";
    std::string text = changed.dump(1);
    text.replace(text.find(mark), mark.size(), value);
    return text;
}

// A refusal is clear when a fault names the setting (as its field, or in its message when the fault
// is between two settings, such as one gate's mask against another gate's level), or (for a value
// that is no JSON number) the place in the text.
bool NamesTheSetting(const std::vector<Engine::SceneFileError>& errors, const Setting& setting) {
    for (const auto& e : errors) {
        if (e.line > 0) return true;
        if (setting.name.empty()) continue;
        if (e.field.find(setting.name) != std::string::npos) return true;
        if (e.message.find(setting.name) != std::string::npos) return true;
    }
    return false;
}

// Empty when the run went as it should, else what went wrong.
std::string Sweep(const Engine::SceneLoader& loader, const json& document, const Setting& setting,
                  const std::string& value) {
    const std::string text = WithValue(document, setting, value);
    std::vector<Engine::SceneFileError> errors;
    try {
        errors = loader.CheckText(text, setting.file);
    } catch (const std::exception& e) {
        return std::string("the check raised: ") + e.what();
    }
    if (!errors.empty())
        return NamesTheSetting(errors, setting) ? ""
                                                : "refused without naming it: " + Engine::JoinErrors(errors);
    try {
        Engine::TestWorld world;
        auto result = loader.LoadText(world.GetScene(), text, setting.file);
        if (!result.Ok()) return "checked sound, but the load failed: " + result.Message();
        world.StepSeconds(3.0);
    } catch (const std::exception& e) {
        return std::string("raised while running: ") + e.what();
    }
    return {};
}

std::vector<fs::path> SweptFiles() {
    std::vector<fs::path> files;
    for (const char* dir : {GK_SCENES_DIR, GK_SCENES_DIR "/examples", GK_TEST_SCENES_DIR})
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().string().ends_with(".scene.json")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SceneValueSweepTest, ExtremeValuesAreRefusedOrRunWithoutRaising) {
    const Engine::SceneLoader loader = MakeGameSceneLoader();
    std::vector<std::pair<std::string, json>> documents;
    std::vector<Setting> settings;
    for (const auto& file : SweptFiles()) {
        const std::string text = Read(file);
        // Files written for the engine's own test types are not the game's to load.
        if (!loader.CheckText(text, file.string()).empty()) continue;
        documents.emplace_back(file.string(), json::parse(text));
    }
    ASSERT_FALSE(documents.empty());
    for (const auto& [file, document] : documents)
        for (auto& s : NumericSettings(file, document)) settings.push_back(std::move(s));
    ASSERT_FALSE(settings.empty());

    std::vector<SweepRun> runs;
    for (const auto& s : settings)
        for (const auto& v : ExtremeValues) runs.push_back({&s, &v});
    const char* all = std::getenv("GK_SWEEP");
    const char* seedText = std::getenv("GK_SWEEP_SEED");
    const auto seed = seedText ? std::strtoull(seedText, nullptr, 10) : std::random_device{}();
    if (!(all && std::string(all) == "all")) {
        std::mt19937_64 random(seed);
        std::shuffle(runs.begin(), runs.end(), random);
        runs.resize(std::min<std::size_t>(runs.size(), 120));
    } else if (const char* part = std::getenv("GK_SWEEP_PART")) {
        unsigned k = 0, n = 0;
        ASSERT_EQ(std::sscanf(part, "%u/%u", &k, &n), 2) << "GK_SWEEP_PART is K/N, got " << part;
        ASSERT_TRUE(k >= 1 && k <= n) << "GK_SWEEP_PART wants 1 <= K <= N, got " << part;
        std::vector<SweepRun> mine;
        for (std::size_t i = k - 1; i < runs.size(); i += n) mine.push_back(runs[i]);
        runs = std::move(mine);
    }
    std::cout << "[ sweep    ] " << runs.size() << " runs of " << settings.size() * ExtremeValues.size()
              << " (GK_SWEEP_SEED=" << seed << ")\n";

    std::vector<std::string> failures;
    for (const auto& run : runs) {
        const json& document = std::find_if(documents.begin(), documents.end(), [&](const auto& d) {
                                   return d.first == run.setting->file;
                               })->second;
        std::string fault = Sweep(loader, document, *run.setting, *run.value);
        if (!fault.empty())
            failures.push_back(run.setting->file + " " + run.setting->where.to_string() + " = " + *run.value +
                               ": " + fault);
    }
    std::string report;
    for (const auto& f : failures) report += f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << runs.size()
                                  << " runs failed (GK_SWEEP_SEED=" << seed << "):\n"
                                  << report;
}

}  // namespace
