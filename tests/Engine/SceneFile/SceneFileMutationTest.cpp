// Damaged scene files never crash the loader nor raise through it: every scene file of the game and
// of the tests is mutated many times over (with a fixed seed, so a failure repeats), and each mutant
// is checked, loaded into a fresh world with every registered type and, if it loads, run a few
// frames. What must hold is only that nothing escapes and that every fault names the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Testing/TestWorld.h"
#include "GameComponents.h"
#include "SceneFileTestTypes.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Mutants made from each file; the files hold about 30 KB of scenes in all.
constexpr int MutantsPerFile = 100;
constexpr int FramesAfterLoad = 3;
/// Stands in the dumped text for a value that is spliced in as raw text (too deep to build).
const std::string Splice = "\"@@SPLICE@@\"";

/// The walker Navigation.scene.json names: it sends its agent to `_to` at the start.
class Walker : public Engine::Component {
public:
    static constexpr const char* TypeName = "Walker";
    glm::vec3 _to{0.0f};
    void Reflect(Engine::Reflector& r) override { r.Field("_to", _to); }
    // A mutant may have deleted or renamed the agent component, so a missing agent is passed over
    // instead of dereferenced.
    void Start() override {
        if (auto* agent = GetComponent<Engine::NavAgent>()) agent->SetDestination(_to);
    }
};

/// The game's types, and the test types the files under tests/scenes name.
Engine::SceneLoader FullLoader() {
    Engine::ComponentRegistry components;
    RegisterAllComponents(components);
    components.Add<Walker>();
    components.Add<SceneFileTests::Sink>();
    components.Add<SceneFileTests::BigSink>();
    components.Add<SceneFileTests::Drain>();
    components.Add<SceneFileTests::Probe>();
    components.Add<SceneFileTests::LateProbe>();
    Engine::AssetRegistry assets;
    RegisterAllAssets(assets);
    assets.Add<SceneFileTests::TestLadder>("TestLadder");
    assets.Add<SceneFileTests::TestMaterial>("TestMaterial");
    return Engine::SceneLoader(std::move(components), std::move(assets));
}

std::vector<fs::path> SceneFiles() {
    std::vector<fs::path> files;
    for (const char* dir : {GK_SCENES_DIR, GK_TEST_SCENES_DIR})
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.path().string().ends_with(".scene.json")) files.push_back(entry.path());
    // Directory iteration has no fixed order, and the test hands out seeds by position in this
    // list. Sorting keeps each file on the same seed from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& file) {
    // Binary mode avoids newline translation, so the byte offsets named by Truncate and FlipByte
    // fit the file on disk.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Mutant {
    std::string what;
    std::string text;
};

// Makes damaged copies of one file. Byte mutations work on the raw text, structural ones on a copy
// of the parsed document, at a place the constructor's Walk recorded. Neither original is changed,
// so the recorded pointers stay valid and damage does not add up from one mutant to the next. The
// mutants do share one random sequence: mutant 12 comes out the same only after the twelve before
// it have been drawn.
class Mutator {
public:
    Mutator(const std::string& text, std::uint32_t seed) : _text(text), _doc(json::parse(text)), _rng(seed) {
        Walk(_doc, json::json_pointer());
    }

    Mutant Next() {
        // Draws 0 to 9: seven kinds get one chance in ten each and ReplaceValue the other three.
        // ReplaceValue is also the fallback of several kinds when the file has nothing for them to
        // act on.
        switch (Pick(10)) {
            case 0:
                return Truncate();
            case 1:
                return FlipByte();
            case 2:
                return DeleteMember();
            case 3:
                return DuplicateElement();
            case 4:
                return RenameMember();
            case 5:
                return BogusReference();
            case 6:
                return PrefabAtItself();
            default:
                return ReplaceValue();
        }
    }

private:
    // Gives 0 to n - 1. n must not be zero, since n - 1 would wrap round to the largest size_t.
    // The standard leaves the distribution's algorithm open, so a seed is sure to repeat its
    // mutants only with the same standard library.
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_rng); }
    template <typename T>
    const T& PickOf(const std::vector<T>& list) {
        return list[Pick(list.size())];
    }

    // Records each value depth first, beginning with the document itself under the empty pointer,
    // so `_values` is never empty and a mutation can replace the whole file. Empty arrays are left
    // out of `_arrays`, so DuplicateElement has an element to copy; empty objects do get into
    // `_objects`, so its users test for them.
    void Walk(const json& value, const json::json_pointer& at) {
        _values.push_back(at);
        if (value.is_object()) {
            _objects.push_back(at);
            if (value.contains("ref") || value.contains("prefab")) _references.push_back(at);
            for (const auto& [key, child] : value.items()) Walk(child, at / key);
        } else if (value.is_array()) {
            if (!value.empty()) _arrays.push_back(at);
            for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], at / i);
        }
    }

    Mutant Made(std::string what, const json& doc, const std::string& splice = "") {
        std::string text = doc.dump(1);
        // Swaps the first match, quotes included. The placeholder has to be in the document
        // already: without it find gives npos and replace throws.
        if (!splice.empty()) text.replace(text.find(Splice), Splice.size(), splice);
        return {std::move(what), std::move(text)};
    }

    Mutant Truncate() {
        std::size_t at = Pick(_text.size());
        return {"truncated at byte " + std::to_string(at), _text.substr(0, at)};
    }

    Mutant FlipByte() {
        std::string text = _text;
        std::size_t at = Pick(text.size());
        static const unsigned char bytes[] = {0x00, 0xFF, 0xC0, 0x80, '"', '{', ']', ',', '\\', '9'};
        // Half the time this is a byte from the table, which may equal the one already there;
        // otherwise one bit of the old byte is flipped: '1' (0x31) with bit 3 flipped becomes '9'
        // (0x39).
        text[at] = static_cast<char>(Pick(2) ? bytes[Pick(std::size(bytes))] : text[at] ^ (1 << Pick(8)));
        return {"byte " + std::to_string(at) + " changed", std::move(text)};
    }

    Mutant ReplaceValue() {
        static const std::vector<std::pair<std::string, json>> values = {
            {"a string", "five"},
            {"an empty string", ""},
            {"zero", 0},
            {"a negative", -7},
            {"a negative fraction", -0.25},
            {"a huge number", 1e308},
            {"a huge negative", -1e308},
            {"nearly the largest float", 3e38},
            {"the largest unsigned", std::numeric_limits<std::uint64_t>::max()},
            {"the smallest integer", std::numeric_limits<std::int64_t>::min()},
            {"int max + 1", 2147483648LL},
            {"int max", 2147483647},
            {"a tiny number", 1e-300},
            {"true", true},
            {"null", nullptr},
            {"an empty array", json::array()},
            {"an array", json::array({1, "a", nullptr})},
            {"an empty object", json::object()},
            {"an object", json::object({{"x", 1}})},
            {"a NaN string", "NaN"},
            {"an infinity string", "-Infinity"},
            {"a bogus reference", json::object({{"ref", "/No/Such/Object"}})},
        };
        const auto& at = PickOf(_values);
        json doc = _doc;
        if (Pick(8) == 0) {
            // The placeholder goes in without its quotes because dump adds them again; the text
            // then holds Splice exactly, and Made can swap it for the raw nest.
            doc[at] = Splice.substr(1, Splice.size() - 2);
            // Gives 2000 to 9999 levels. Three levels would read [[[]]] or {"a":{"a":{"a":1}}}:
            // both are well formed, so it is the depth alone that strains the loader.
            std::size_t depth = 2000 + Pick(8000);
            bool arrays = Pick(2);
            std::string deep = arrays ? std::string(depth, '[') + std::string(depth, ']') : [depth] {
                std::string t;
                for (std::size_t i = 0; i < depth; ++i) t += "{\"a\":";
                return t + "1" + std::string(depth, '}');
            }();
            return Made(at.to_string() + " nested " + std::to_string(depth) + " deep", doc, deep);
        }
        const auto& [name, value] = PickOf(values);
        doc[at] = value;
        return Made(at.to_string() + " replaced with " + name, doc);
    }

    Mutant DeleteMember() {
        json doc = _doc;
        const auto& at = PickOf(_objects);
        if (doc[at].empty()) return ReplaceValue();
        auto member = std::next(doc[at].begin(), static_cast<std::ptrdiff_t>(Pick(doc[at].size())));
        // Copied because erase destroys the member, and the description below still needs the key.
        std::string key = member.key();
        doc[at].erase(key);
        return Made((at / key).to_string() + " deleted", doc);
    }

    Mutant DuplicateElement() {
        if (_arrays.empty()) return ReplaceValue();
        json doc = _doc;
        const auto& at = PickOf(_arrays);
        json& list = doc[at];
        std::size_t i = Pick(list.size());
        // size() + 1 lets the copy land after the last element too: three elements give positions
        // 0 to 3. The explicit json(...) copies the element before insert shifts the list that
        // holds it.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(Pick(list.size() + 1)), json(list[i]));
        return Made((at / i).to_string() + " duplicated", doc);
    }

    Mutant RenameMember() {
        json doc = _doc;
        const auto& at = PickOf(_objects);
        if (doc[at].empty()) return ReplaceValue();
        auto member = std::next(doc[at].begin(), static_cast<std::ptrdiff_t>(Pick(doc[at].size())));
        std::string key = member.key();
        static const std::vector<std::string> names = {"", "name", "type", "ref", "prefab", "children", "x"};
        std::string renamed = Pick(2) ? key + "_" : PickOf(names);
        json value = *member;
        doc[at].erase(key);
        // Another member may already have the new name, and its value is then overwritten:
        // renaming `type` to `name` in an object that has both leaves it one member fewer.
        doc[at][renamed] = std::move(value);
        return Made((at / key).to_string() + " renamed '" + renamed + "'", doc);
    }

    Mutant BogusReference() {
        if (_references.empty()) return ReplaceValue();
        static const std::vector<std::string> paths = {
            "", "/", "//", ".", "..", "../../../..", "./././.", "a//b", "/No/Such", "NoSuch", "../.", "/..",
        };
        json doc = _doc;
        const auto& at = PickOf(_references);
        const std::string key = doc[at].contains("ref") ? "ref" : "prefab";
        std::string path = PickOf(paths);
        // A reference to the object holding it, or to one of its ancestors.
        if (Pick(3) == 0 && at.to_string().starts_with("/objects/")) path = ObjectPathOf(at);
        doc[at][key] = path;
        return Made((at / key).to_string() + " set to '" + path + "'", doc);
    }

    // The absolute path of the object a JSON pointer into "objects" lies in.
    std::string ObjectPathOf(const json::json_pointer& at) const {
        // Follows the pointer down from the root and adds the name of each named object it passes
        // through: /objects/0/children/1/_next gives /Hall/Door when the root is unnamed,
        // objects[0] is Hall and its child 1 is Door. The value the pointer ends at is not asked
        // for its name. A key that to_string had to escape (one with / or ~) is not found under
        // its escaped form, and the walk stops with the path so far.
        std::string path;
        const json* node = &_doc;
        std::string pointer = at.to_string();
        std::istringstream steps(pointer.substr(1));
        std::string step;
        while (std::getline(steps, step, '/')) {
            if (node->is_object() && node->contains("name") && (*node)["name"].is_string())
                path += "/" + (*node)["name"].get<std::string>();
            if (node->is_array())
                node = &(*node)[std::stoul(step)];
            else if (node->is_object() && node->contains(step))
                node = &(*node)[step];
            else
                break;
        }
        return path.empty() ? "/" : path;
    }

    // Makes a prefab contain itself: a reference inside it is replaced, as a whole object, by one
    // that names this prefab. If the file has no prefabs, or the chosen one has no string name or
    // no references inside, BogusReference takes over.
    Mutant PrefabAtItself() {
        json doc = _doc;
        if (!doc.is_object() || !doc.contains("prefabs") || !doc["prefabs"].is_array() ||
            doc["prefabs"].empty())
            return BogusReference();
        std::size_t p = Pick(doc["prefabs"].size());
        json& prefab = doc["prefabs"][p];
        std::string prefix = "/prefabs/" + std::to_string(p);
        std::vector<json::json_pointer> inside;
        // The added slash keeps /prefabs/1 from matching /prefabs/10. It also leaves out the
        // prefab object itself, which holds the name needed below.
        for (const auto& r : _references)
            if (r.to_string().starts_with(prefix + "/")) inside.push_back(r);
        if (inside.empty() || !prefab.contains("name") || !prefab["name"].is_string())
            return BogusReference();
        const auto& at = PickOf(inside);
        doc[at] = json::object({{"prefab", prefab["name"]}});
        return Made(at.to_string() + " points at its own prefab", doc);
    }

    // Held by reference, so the string given to the constructor must outlive the Mutator.
    const std::string& _text;
    json _doc;
    std::mt19937 _rng;
    std::vector<json::json_pointer> _values, _objects, _arrays, _references;
};

// Runs one mutant; every failure names the file and the mutation, so it can be made again. True
// when the mutant loaded.
bool Exercise(const Engine::SceneLoader& loader, const Mutant& mutant, const std::string& file) {
    SCOPED_TRACE(file + ": " + mutant.what);
    auto expectNamed = [&](const std::vector<Engine::SceneFileError>& errors) {
        for (const auto& e : errors) {
            EXPECT_EQ(e.file, file);
            EXPECT_FALSE(e.message.empty()) << e.ToString();
        }
    };
    // An exception that escapes becomes a failure under the trace above, so the remaining mutants
    // still run.
    try {
        expectNamed(loader.CheckText(mutant.text, file));
        Engine::TestWorld world;
        auto result = loader.LoadText(world.GetScene(), mutant.text, file);
        expectNamed(result.errors);
        if (result.Ok()) world.StepFrames(FramesAfterLoad);
        return result.Ok();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "raised " << e.what();
    } catch (...) {
        ADD_FAILURE() << "raised something that is not a std::exception";
    }
    // Reached only after an exception; the test then counts the mutant as faulty.
    return false;
}

TEST(SceneFileMutationTest, NoDamagedSceneFileRaisesOrCrashes) {
    const Engine::SceneLoader loader = FullLoader();
    const auto files = SceneFiles();
    ASSERT_GE(files.size(), 5u);
    std::uint32_t seed = 20261223;
    int faulty = 0, loaded = 0;
    for (const auto& path : files) {
        const std::string text = ReadFile(path);
        const std::string name = path.filename().string();
        // The unmutated file loads: otherwise the mutants would test nothing beyond the first fault.
        Engine::TestWorld world;
        ASSERT_TRUE(loader.LoadText(world.GetScene(), text, name).Ok()) << name;
        // A seed of its own for each file keeps its mutants independent of how many draws the
        // files before it took.
        Mutator mutator(text, seed++);
        for (int i = 0; i < MutantsPerFile; ++i) {
            Mutant mutant = mutator.Next();
            // The number tells apart mutants with the same description and shows how far to run
            // the generator to make one again.
            mutant.what = "mutant " + std::to_string(i) + ", " + mutant.what;
            ++(Exercise(loader, mutant, name) ? loaded : faulty);
        }
    }
    // Both kinds of outcome occur, so the mutants reach past the parser as well as into it.
    EXPECT_GT(faulty, 0);
    EXPECT_GT(loaded, 0);
}

}  // namespace
