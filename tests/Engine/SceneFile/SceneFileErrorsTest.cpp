// Each kind of fault in a scene file, with the place it is reported at.
#include <gtest/gtest.h>

#include "Engine/Testing/TestWorld.h"
#include "SceneFileTestTypes.h"

using namespace Engine;
using namespace SceneFileTests;

namespace {

// One faulty file and the error expected from it. The members are pointers only, so the strings
// behind them must outlive the test run; the constants below do. Object path and field are
// compared whole, the message as a substring.
struct BadFile {
    const char* what;
    const char* text;
    const char* objectPath;
    const char* field;
    const char* message;  // a part of the message
    // Line and column stay 0 for faults found in the content once the text has been parsed. Only
    // the cases that fail while the text is being read set them.
    int line = 0;
    int column = 0;
};

// Scene objects used by the cases below: /Prison/Shower (a Sink) and /Prison/Yard (a Sink and a BigSink).
std::string WithPrison(const std::string& showerSettings, const std::string& extra = "") {
    return R"({"objects": [{"name": "Prison", "children": [
        {"name": "Shower", "components": [{"type": "Sink", "settings": )" +
           showerSettings + R"(}]},
        {"name": "Yard", "components": [{"type": "Sink"}, {"type": "BigSink"}]})" +
           extra + "]}]}";
}

// The instantiation below runs these as Cases/SceneFileErrorsTest, apart from the plain TESTs that
// share the name.
class SceneFileErrorsTest : public testing::TestWithParam<BadFile> {};

TEST_P(SceneFileErrorsTest, IsReportedWithItsPlace) {
    const BadFile& c = GetParam();
    TestWorld t;
    auto result = TestLoader().LoadText(t.GetScene(), c.text, "bad.scene.json");
    // Exactly one error is wanted: a fault must not set off further reports. The assertion also
    // guards the access to errors[0].
    ASSERT_EQ(result.errors.size(), 1u) << result.Message();
    const SceneFileError& e = result.errors[0];
    EXPECT_EQ(e.file, "bad.scene.json");
    EXPECT_EQ(e.objectPath, c.objectPath);
    EXPECT_EQ(e.field, c.field);
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.column, c.column);
    // A file with a fault leaves the scene empty; the objects that were in order are not kept
    // either.
    EXPECT_EQ(t.GetScene().ObjectCount(), 0u);
}

const std::string unknownType = R"({"objects": [{"name": "A", "components": [{"type": "Sinc"}]}]})";
const std::string unknownSetting = WithPrison(R"({"_capcity": 4})");
const std::string stringForInt = WithPrison(R"({"_capacity": "five"})");
// A fraction is refused, not rounded or cut to 2.
const std::string fractionForInt = WithPrison(R"({"_capacity": 2.5})");
// The largest 32-bit signed integer: it fits the type, so the setting's own range [0, 100] has to
// refuse it. intBeyondItsType is one higher and fails on the type instead.
const std::string countTooLarge = WithPrison(R"({"_capacity": 2147483647})");
const std::string negativeDuration = WithPrison(R"({"_interactionTime": -0.5})");
const std::string weightBelowRange = WithPrison(R"({"_weight": 0.25})");
const std::string vectorComponentOutOfRange = WithPrison(R"({"_size": [3, -1]})");
// A double holds 1e300 but a float ends near 3.4e38, so the value must be refused before it is
// narrowed to infinity.
const std::string floatBeyondItsType = WithPrison(R"({"_offset": [0, 1e300, 0]})");
const std::string listElementOutOfRange = WithPrison(R"({"_levels": [1, 32]})");
const std::string nestedOutOfRange = WithPrison(R"({"_reward": {"_cost": -1}})");
// Only z is at fault: 10 is above 9, while x = 2 passes, and the reported field goes down to the
// member.
const std::string nestedFieldBeyondItsValuesRange = WithPrison(R"({"_grid": {"x": 2, "z": 10}})");
const std::string intBeyondItsType = WithPrison(R"({"_capacity": 2147483648})");
// A float holds -2e6 easily; the limit of 1000000 either way on positions is what refuses it.
const std::string positionFarOut = R"({"objects": [{"name": "A", "position": [0, 0, -2e6]}]})";
const std::string scaleFarOut = R"({"objects": [{"name": "A", "scale": 1e300}]})";
// Above the largest double, about 1.8e308, so parsing itself fails. That is why this case has no
// object path but a line and column: column 19 of the second line is where 1e999 starts.
const std::string numberNoDoubleHolds = "{\"objects\": [{\"name\": \"A\",\n  \"position\": [1, 1e999, 0]}]}";
const std::string numberForBool = WithPrison(R"({"_open": 1})");
const std::string shortVector = WithPrison(R"({"_offset": [1, 2]})");
const std::string unknownEnum = WithPrison(R"({"_mood": "Grumpy"})");
const std::string badListElement = WithPrison(R"({"_levels": [1, "two"]})");
const std::string badNested = WithPrison(R"({"_reward": {"_cost": true}})");
const std::string unknownNested = WithPrison(R"({"_reward": {"_price": 1}})");
const std::string noSuchObject = WithPrison(R"({"_target": {"ref": "/Prison/Showr"}})");
// Without a leading slash the path starts at the object that holds the setting, here
// /Prison/Shower, which has no children.
const std::string noSuchChild = WithPrison(R"({"_anchor": {"ref": "Trigger"}})");
// Three steps up from an object only two levels deep.
const std::string aboveTop = WithPrison(R"({"_target": {"ref": "../../.."}})");
// The object exists but carries no components, so the path resolves and the search for a Sink
// fails.
const std::string noFittingComponent = WithPrison(R"({"_next": {"ref": "/Prison"}})");
// Yard does hold a BigSink, but "component" names its Sink, and that is not the type the setting
// takes. The error belongs to Pipe, which holds the reference, not to Yard.
const std::string wrongComponentType = WithPrison(
    "{}",
    R"(, {"name": "Pipe", "components": [{"type": "Drain", "settings": {"_big": {"ref": "/Prison/Yard", "component": "Sink"}}}]})");
const std::string componentMissing =
    WithPrison(R"({"_next": {"ref": "/Prison/Shower", "component": "BigSink"}})");
// Yard has a Sink, so the reference would resolve; the fault is naming a component where the
// setting takes an object.
const std::string componentOnObjectRef =
    WithPrison(R"({"_target": {"ref": "/Prison/Yard", "component": "Sink"}})");
const std::string notAReference = WithPrison(R"({"_target": "/Prison/Yard"})");
// References find objects by path, and two siblings called Yard would share /Prison/Yard.
const std::string duplicateSibling = WithPrison("{}", R"(, {"name": "Yard"})");
const std::string noSuchAsset = WithPrison(R"({"_material": "Brik"})");
const std::string unknownPrefab = WithPrison(R"({"_billPrefab": {"prefab": "Bil"}})");
// /Prison exists in this file, so the reference is refused for leaving the prefab, not for a
// missing target. Places inside a prefab are reported as "prefab:" and the path from its root.
const std::string prefabToScene =
    R"({"prefabs": [{"name": "Bill", "components": [{"type": "Sink", "settings": {"_target": {"ref": "/Prison"}}}]}], "objects": [{"name": "Prison"}]})";
// The path climbs from Hand to Bill, which has no child Foot, so relative paths also work inside a
// prefab.
const std::string prefabBadChild =
    R"({"prefabs": [{"name": "Bill", "children": [{"name": "Hand", "components": [{"type": "Sink", "settings": {"_anchor": {"ref": "../Foot"}}}]}]}]})";
const std::string unknownKind = R"({"assets": {"Materiel": {"Brick": {}}}})";
// Asset faults are placed at "asset:" with the kind and name, and the field carries the list
// index.
const std::string badAsset = R"({"assets": {"TestLadder": {"Speed": {"_steps": [{"_cost": "cheap"}]}}}})";
// Object A is in the file, so the fault is the reference itself and not its target.
const std::string refInAsset =
    R"({"assets": {"TestLadder": {"Speed": {"_owner": {"ref": "/A"}}}}, "objects": [{"name": "A"}]})";
const std::string unknownObjectKey = R"({"objects": [{"name": "A", "postion": [1, 2, 3]}]})";
// A child without a name is reported by its index among its siblings, giving /A/[0].
const std::string missingName = R"({"objects": [{"name": "A", "children": [{"position": [1, 2, 3]}]}]})";
// A slash separates the steps of a path, so "A/B" would read as two objects. The name cannot serve
// in the report either, and the index stands in.
const std::string slashInName = R"({"objects": [{"name": "A/B"}]})";
const std::string badPosition = R"({"objects": [{"name": "A", "position": [1, 2, "3"]}]})";
// A component's own keys are reported by index, as components[0].enabled, while its settings go by
// type name, as Sink._open.
const std::string badEnabled =
    R"({"objects": [{"name": "A", "components": [{"type": "Sink", "enabled": "no"}]}]})";
const std::string unknownTopKey = R"({"objets": []})";
const std::string laterFormat = R"({"format": 2})";
const std::string notAnObject = R"([1, 2])";
const std::string navArea =
    R"({"navigation": {"floors": [{"centre": [0, 0, 0], "size": [4, 4], "area": 16}]}})";
// The corner {1, 1} lies inside the line from {4, 0} to {0, 4}, so the outline turns the other way
// there.
const std::string navConcave =
    R"({"navigation": {"floors": [{"outline": [[0, 0], [4, 0], [1, 1], [0, 4]]}]}})";
// Nests 201 objects, one more than the limit of 200. Every level closes with the same text, so
// appending to close in the same loop gives the right order.
const std::string tooDeep = [] {
    std::string open, close;
    for (int i = 0; i < 201; ++i) {
        open += R"({"name": "a", "children": [)";
        close += "]}";
    }
    return R"({"objects": [)" + open + close + "]}";
}();
// Path of the object at level 200. The error is reported there, on its "children" key, not on the
// object that is one level too deep, so this count stays one below the loop above.
const std::string tooDeepPath = [] {
    std::string path;
    for (int i = 0; i < 200; ++i) path += "/a";
    return path;
}();
const std::string malformed = "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}";
// The text is 13 characters long, so column 14 is the place just past its end.
const std::string truncated = "{\"objects\": [";
const std::string duplicateKey = "{\"objects\": [{\"name\": \"A\",\n  \"name\": \"B\"}]}";

// The fields are filled by position, so a new member of BadFile belongs at the end with a default,
// or every case shifts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrorsTest,
    testing::Values(
        BadFile{"unknown component type", unknownType.c_str(), "/A", "components[0].type",
                "unknown component type 'Sinc' (did you mean 'Sink'?)"},
        BadFile{"unknown setting", unknownSetting.c_str(), "/Prison/Shower", "Sink._capcity",
                "unknown setting (did you mean '_capacity'?)"},
        BadFile{"string for an integer", stringForInt.c_str(), "/Prison/Shower", "Sink._capacity",
                "expected an integer, got a string (\"five\")"},
        BadFile{"fraction for an integer", fractionForInt.c_str(), "/Prison/Shower", "Sink._capacity",
                "expected an integer, got the number 2.5"},
        BadFile{"count above its range", countTooLarge.c_str(), "/Prison/Shower", "Sink._capacity",
                "the value 2147483647 is out of range [0, 100]"},
        BadFile{"negative duration", negativeDuration.c_str(), "/Prison/Shower", "Sink._interactionTime",
                "the value -0.5 is out of range [0, 86400]"},
        BadFile{"number below its range", weightBelowRange.c_str(), "/Prison/Shower", "Sink._weight",
                "the value 0.25 is out of range [0.5, 10]"},
        BadFile{"vector component out of range", vectorComponentOutOfRange.c_str(), "/Prison/Shower",
                "Sink._size", "the value -1 (y) is out of range [0, 1000000]"},
        BadFile{"float beyond its type", floatBeyondItsType.c_str(), "/Prison/Shower", "Sink._offset",
                "the number 1e+300 is out of range"},
        BadFile{"list element out of range", listElementOutOfRange.c_str(), "/Prison/Shower",
                "Sink._levels[1]", "the value 32 is out of range [0, 31]"},
        BadFile{"nested value out of range", nestedOutOfRange.c_str(), "/Prison/Shower", "Sink._reward._cost",
                "the value -1 is out of range [0, 1000]"},
        BadFile{"field beyond its nested value's range", nestedFieldBeyondItsValuesRange.c_str(),
                "/Prison/Shower", "Sink._grid.z", "the value 10 is out of range [0, 9]"},
        BadFile{"integer beyond its type", intBeyondItsType.c_str(), "/Prison/Shower", "Sink._capacity",
                "the number 2147483648 is out of range for an integer"},
        BadFile{"position beyond the world", positionFarOut.c_str(), "/A", "position",
                "the value -2000000.0 (z) is out of range [-1000000, 1000000]"},
        BadFile{"scale beyond a float", scaleFarOut.c_str(), "/A", "scale",
                "the number 1e+300 is out of range"},
        BadFile{"number no double holds", numberNoDoubleHolds.c_str(), "", "",
                "number overflow parsing '1e999'", 2, 19},
        BadFile{"number for a flag", numberForBool.c_str(), "/Prison/Shower", "Sink._open",
                "expected true or false"},
        BadFile{"short vector", shortVector.c_str(), "/Prison/Shower", "Sink._offset",
                "expected an array of 3 numbers, got an array of 2"},
        BadFile{"unknown enum name", unknownEnum.c_str(), "/Prison/Shower", "Sink._mood",
                "no value 'Grumpy' (one of: Calm, Angry, Sleepy)"},
        BadFile{"bad list element", badListElement.c_str(), "/Prison/Shower", "Sink._levels[1]",
                "expected an integer"},
        BadFile{"bad nested value", badNested.c_str(), "/Prison/Shower", "Sink._reward._cost",
                "expected an integer"},
        BadFile{"unknown nested setting", unknownNested.c_str(), "/Prison/Shower", "Sink._reward._price",
                "unknown setting"},
        BadFile{"no object at the path", noSuchObject.c_str(), "/Prison/Shower", "Sink._target",
                "no object at '/Prison/Showr'"},
        BadFile{"no child at the relative path", noSuchChild.c_str(), "/Prison/Shower", "Sink._anchor",
                "no object at 'Trigger' from /Prison/Shower"},
        BadFile{"path above the top", aboveTop.c_str(), "/Prison/Shower", "Sink._target",
                "leads above the top of the scene"},
        BadFile{"no component that fits", noFittingComponent.c_str(), "/Prison/Shower", "Sink._next",
                "/Prison has no Sink"},
        BadFile{"component of the wrong type", wrongComponentType.c_str(), "/Prison/Pipe", "Drain._big",
                "Sink is not a BigSink, which the setting takes"},
        BadFile{"named component missing", componentMissing.c_str(), "/Prison/Shower", "Sink._next",
                "/Prison/Shower has no BigSink"},
        BadFile{"component on an object reference", componentOnObjectRef.c_str(), "/Prison/Shower",
                "Sink._target", "\"component\" does not apply"},
        BadFile{"path written as a string", notAReference.c_str(), "/Prison/Shower", "Sink._target",
                "expected a reference"},
        BadFile{"duplicate path among siblings", duplicateSibling.c_str(), "/Prison/Yard", "name",
                "paths must be unique"},
        BadFile{"no such asset", noSuchAsset.c_str(), "/Prison/Shower", "Sink._material",
                "no TestMaterial asset named 'Brik'"},
        BadFile{"no such prefab", unknownPrefab.c_str(), "/Prison/Shower", "Sink._billPrefab",
                "no prefab object at 'Bil'"},
        BadFile{"prefab referring to the scene", prefabToScene.c_str(), "prefab:Bill", "Sink._target",
                "a prefab cannot refer to objects of the scene"},
        BadFile{"prefab child path", prefabBadChild.c_str(), "prefab:Bill/Hand", "Sink._anchor",
                "no object at '../Foot' from prefab:Bill/Hand"},
        BadFile{"unknown asset kind", unknownKind.c_str(), "asset:Materiel", "",
                "unknown asset kind 'Materiel'"},
        BadFile{"bad asset setting", badAsset.c_str(), "asset:TestLadder/Speed", "_steps[0]._cost",
                "expected an integer"},
        BadFile{"reference in an asset", refInAsset.c_str(), "asset:TestLadder/Speed", "_owner",
                "an asset cannot refer to objects"},
        BadFile{"unknown object key", unknownObjectKey.c_str(), "/A", "postion",
                "unknown key (did you mean 'position'?)"},
        BadFile{"object without a name", missingName.c_str(), "/A/[0]", "name", "an object needs a name"},
        BadFile{"slash in a name", slashInName.c_str(), "/[0]", "name", "a name cannot hold '/'"},
        BadFile{"bad position", badPosition.c_str(), "/A", "position", "expected [x, y, z]"},
        BadFile{"bad enabled flag", badEnabled.c_str(), "/A", "components[0].enabled",
                "expected true or false"},
        BadFile{"unknown top-level key", unknownTopKey.c_str(), "", "objets", "did you mean 'objects'?"},
        BadFile{"later format", laterFormat.c_str(), "", "format", "format 2 is not read by this build"},
        BadFile{"not an object", notAnObject.c_str(), "", "", "expected an object"},
        BadFile{"area out of range", navArea.c_str(), "navigation", "floors[0].area",
                "area 16 is outside 0..15"},
        BadFile{"concave floor", navConcave.c_str(), "navigation", "",
                "floor piece 0: outline is not convex"},
        BadFile{"objects nested too deep", tooDeep.c_str(), tooDeepPath.c_str(), "children",
                "objects are nested deeper than 200"},
        BadFile{"malformed file", malformed.c_str(), "", "", "syntax error", 3, 18},
        BadFile{"truncated file", truncated.c_str(), "", "", "syntax error", 1, 14},
        BadFile{"key written twice", duplicateKey.c_str(), "", "", "the key \"name\" is written twice", 2,
                3}),
    [](const testing::TestParamInfo<BadFile>& info) {
        std::string name;
        // GoogleTest takes only letters, digits and underscores in these names and wants each one
        // unique. "short vector" becomes "shortvector", so two descriptions must differ by more
        // than spaces or punctuation.
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST(SceneFileErrorsTest, EveryFaultIsFoundInOnePass) {
    // Holds four faults of different kinds: a wrong value type, a reference to nowhere, an unknown
    // component type and a number for a flag.
    const std::string text =
        WithPrison(R"({"_capacity": "many", "_target": {"ref": "/Nowhere"}})",
                   R"(, {"name": "Gate", "components": [{"type": "Gat"}], "active": 0})");
    // CheckText takes no scene: it reports faults without loading anything into one.
    auto errors = TestLoader().CheckText(text, "many.scene.json");
    std::vector<std::string> lines;
    for (const auto& e : errors) lines.push_back(e.ToString());
    // The whole list is compared, so order and wording are fixed as well. An object's own keys
    // come before its components, although "active" is written last, and the reference fault comes
    // after all the others, although it belongs to the first object.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "many.scene.json: /Prison/Shower: Sink._capacity: expected an integer, got a string (\"many\")",
            "many.scene.json: /Prison/Gate: active: expected true or false, got the number 0",
            "many.scene.json: /Prison/Gate: components[0].type: unknown component type 'Gat'",
            "many.scene.json: /Prison/Shower: Sink._target: no object at '/Nowhere'",
        }));
}

TEST(SceneFileErrorsTest, AnUnreadableFileIsAFaultNotACrash) {
    // Check reads from disk, and a path that leads nowhere has to come back as an ordinary error
    // in the list.
    auto errors = TestLoader().Check(std::filesystem::path(GK_TEST_SCENES_DIR) / "NoSuchFile.scene.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "no such file");
    // A folder exists, so it gets past the test for a missing file and needs a message of its own.
    auto folder = TestLoader().Check(GK_TEST_SCENES_DIR);
    ASSERT_EQ(folder.size(), 1u);
    EXPECT_EQ(folder[0].message, "not a file");
}

}  // namespace
