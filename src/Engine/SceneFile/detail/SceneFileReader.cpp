/*
 * Builds a scene in two phases. The first creates assets, then prefab objects, then scene objects,
 * and applies their settings as it goes; references from components to objects are queued, because
 * their targets may not exist yet. The second resolves that queue against the two path indexes
 * filled on the way. Faults go to the shared error list and do not stop the rest, so a finished
 * Read says nothing about success. The queue points into the JSON document, which must stay alive
 * and unchanged until Read returns. Nothing empties the indexes or the queue, so a reader serves
 * one document.
 */
#include "Engine/SceneFile/detail/SceneFileReader.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <typeindex>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "Engine/SceneFile/SceneFileContent.h"
#include "Engine/SceneFile/detail/NavigationReader.h"
#include "Engine/SceneFile/detail/SceneJson.h"

namespace Engine {

namespace {

using nlohmann::json;

/// The format this build reads; a file may state it as "format": 1.
constexpr int Format = 1;
/// Objects nested deeper than this are refused rather than read by ever deeper recursion.
constexpr std::ptrdiff_t MaxDepth = 200;
// An object may be mirrored or flattened, but not scaled past the world's million units.
constexpr Range ScaleRange = Range::Coordinate();

// Reports each key of `spec` that is not one of `known`.
void CheckKeys(const json& spec, const std::vector<std::string>& known, SceneFileErrors& errors,
               const std::string& objectPath, const std::string& fieldPrefix) {
    // The key is reported and nothing more: callers look up the keys they know, so an unknown one
    // has no effect on what is built. With the prefix "components[2]." an unknown key "kind" is
    // reported at "components[2].kind".
    for (const auto& [key, value] : spec.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            errors.Add(objectPath, fieldPrefix + key, "unknown key" + DidYouMean(key, known));
}

// Index("children", 0) gives "children[0]", counted from zero as in the file's arrays.
std::string Index(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// Object names make up paths, so they cannot hold the separator or stand for a step.
std::string NameFault(const json& name) {
    // An empty result means the name is good. The type is tested first because get_ref throws on a
    // value that is not a string.
    if (!name.is_string()) return Expected("a name", name);
    const auto& text = name.get_ref<const std::string&>();
    if (text.empty()) return "a name cannot be empty";
    if (text.find('/') != std::string::npos) return "a name cannot hold '/'";
    // FindRelative takes these two as "stay here" and "go up", so no relative path could step to
    // an object named so.
    if (text == "." || text == "..") return "'" + text + "' cannot be a name";
    return {};
}

}  // namespace

// The path must start with '/', which a prefab path loses here: "/Bill/Hand" becomes
// "prefab:Bill/Hand". On an empty path substr(1) throws, which is why ReadObjects does not ask for
// the display of an empty parent path.
std::string SceneFileReader::Tree::Display(const std::string& path) const {
    return prefab ? "prefab:" + path.substr(1) : path;
}

// The registries, the content and the error list are held by reference and must outlive the
// reader.
SceneFileReader::SceneFileReader(const ComponentRegistry& components, const AssetRegistry& kinds,
                                 SceneFileContent& content, SceneFileErrors& errors)
    : _components(components),
      _kinds(kinds),
      _content(content),
      _errors(errors),
      _settings(content.Assets(), kinds, errors) {}

void SceneFileReader::Read(const json& document, Scene& scene) {
    // Everything below looks keys up by name, which needs an object, so this is the one fault that
    // ends the reading at once.
    if (!document.is_object()) {
        _errors.Add(
            "", "",
            Expected("an object with \"objects\", \"prefabs\", \"assets\" and \"navigation\"", document));
        return;
    }
    CheckKeys(document, {"format", "objects", "prefabs", "assets", "navigation"}, _errors, "", "");
    // A missing format is accepted. The comparison is by numeric value, so 1.0 passes as well as
    // 1, while the string "1" does not. A mismatch is reported and the reading still goes on.
    if (auto format = document.find("format"); format != document.end() && *format != Format)
        _errors.Add("", "format",
                    "format " + format->dump() + " is not read by this build (it reads format " +
                        std::to_string(Format) + ")");
    // Both trees need their scene before the first ReadObjects, since ReadObject creates objects
    // through it. The prefab flag decides how paths are displayed and which references are
    // allowed.
    _scene.scene = &scene;
    _prefabs.scene = &_content.PrefabScene();
    _prefabs.prefab = true;
    // Assets first, so settings can name them; prefabs before objects, so that every template
    // exists when references are resolved.
    if (auto assets = document.find("assets"); assets != document.end()) ReadAssets(*assets);
    // A null parent and an empty parent path mark a top-level list, so its objects get paths such
    // as "/Bill".
    if (auto prefabs = document.find("prefabs"); prefabs != document.end())
        ReadObjects(*prefabs, nullptr, "", "prefabs", _prefabs);
    if (auto objects = document.find("objects"); objects != document.end())
        ReadObjects(*objects, nullptr, "", "objects", _scene);
    // Both indexes are complete by now, so an object may refer to one written after it, and
    // prefabs may refer to each other.
    for (const auto& ref : _references) Resolve(ref);
    if (auto nav = document.find("navigation"); nav != document.end())
        if (auto read = ReadNavigation(*nav, _errors)) _content.SetNavigation(std::move(*read));
}

// Works in three passes over one list: add all assets, apply the settings of all, then run the
// load hooks. Merging the passes would make the result depend on the order in which assets are
// read.
void SceneFileReader::ReadAssets(const json& section) {
    if (!section.is_object()) {
        _errors.Add("", "assets", Expected("an object of asset kinds", section));
        return;
    }
    // `settings` points into the document and `kind` into the registry, so this holds no copy of
    // either.
    struct Made {
        const AssetKind* kind;
        void* asset;
        const json* settings;
        std::string path;
    };
    std::vector<Made> made;
    for (const auto& [kindName, entries] : section.items()) {
        const AssetKind* kind = _kinds.Find(kindName);
        std::string kindPath = "asset:" + kindName;
        // Without a kind there is nothing to create the entries with, so the whole group is
        // skipped after one error.
        if (!kind) {
            _errors.Add(kindPath, "",
                        "unknown asset kind '" + kindName + "'" + DidYouMean(kindName, _kinds.Names()));
            continue;
        }
        if (!entries.is_object()) {
            _errors.Add(kindPath, "", Expected("an object of named assets", entries));
            continue;
        }
        // Add returns null for a name it refuses; such entries are dropped below, before their
        // pointer is used. The path is for messages: an asset "Brick" under a kind "material"
        // would show as "asset:material/Brick".
        for (const auto& [name, settings] : entries.items())
            made.push_back({kind, _content.Assets().Add(*kind, name), &settings, kindPath + "/" + name});
    }
    // Every asset exists before any is set up, so assets may name each other in any order.
    std::erase_if(made, [](const Made& m) { return !m.asset; });  // a name written twice: reported already
    // The empty owner makes field paths start at the setting's own name. The null reference list
    // is what makes the settings reader refuse references to objects inside an asset.
    for (const auto& m : made)
        _settings.Apply(
            *m.settings, [&m](Reflector& r) { m.kind->reflect(m.asset, r); },
            SettingsPlace{m.path, "", nullptr, false, nullptr});
    // The hooks wait until the settings of all assets are applied, so a hook can rely on the
    // settings of another asset but not on that asset's hook having run. An asset whose settings
    // had faults gets its hook too. A kind may have none.
    for (const auto& m : made)
        if (m.kind->loaded) m.kind->loaded(m.asset);
}

// Calls ReadObject for each entry, which calls back here for the children. `parent` and
// `parentPath` describe the same object and must agree; both are empty at the top level.
void SceneFileReader::ReadObjects(const json& list, SceneNode* parent, const std::string& parentPath,
                                  const std::string& field, Tree& tree) {
    if (!list.is_array()) {
        _errors.Add(parentPath.empty() ? "" : tree.Display(parentPath), field,
                    Expected("an array of objects", list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // `at` names the entry by position, such as "objects[3]", for faults found before the
        // object has a path.
        const json& spec = list[i];
        std::string at = Index(field, i);
        if (!spec.is_object()) {
            _errors.Add(parentPath.empty() ? "" : tree.Display(parentPath), at, Expected("an object", spec));
            continue;
        }
        auto name = spec.find("name");
        std::string fault = name == spec.end() ? "an object needs a name" : NameFault(*name);
        // A nameless object is still read, under a stand-in name, so its own faults are found too.
        std::string path =
            parentPath + "/" + (fault.empty() ? name->get<std::string>() : "[" + std::to_string(i) + "]");
        if (!fault.empty()) _errors.Add(tree.Display(path), "name", fault);
        ReadObject(spec, parent, path, tree);
    }
}

// The object's name is the last step of `path`: "/Prison/Shower" gives "Shower". This is exact
// because NameFault keeps '/' out of names. The object exists before its components and children
// are read, as both attach to it.
void SceneFileReader::ReadObject(const json& spec, SceneNode* parent, const std::string& path, Tree& tree) {
    std::string display = tree.Display(path);
    SceneObject& object = tree.scene->CreateObject(path.substr(path.rfind('/') + 1), parent);
    // On a duplicate, emplace keeps the first entry, so references by path reach the first object.
    // The second is still created and filled, which lets its own faults be found.
    if (!tree.byPath.emplace(path, &object).second)
        _errors.Add(display, "name", "another object at the same place has this name: paths must be unique");
    CheckKeys(spec, {"name", "active", "layer", "position", "rotation", "scale", "components", "children"},
              _errors, display, "");
    // Every key is offered; ReadPlacement passes over those it does not handle, and CheckKeys has
    // already reported the unknown ones.
    for (const auto& [key, value] : spec.items()) ReadPlacement(key, value, object, display);
    if (auto components = spec.find("components"); components != spec.end())
        ReadComponents(*components, object, display, tree.prefab);
    auto children = spec.find("children");
    if (children == spec.end()) return;
    // The number of slashes is the object's depth: "/A/B" has two. An object at depth 200 is still
    // built, but its children are refused, which bounds the recursion between ReadObject and
    // ReadObjects.
    if (std::count(path.begin(), path.end(), '/') >= MaxDepth)
        _errors.Add(display, "children", "objects are nested deeper than " + std::to_string(MaxDepth));
    else
        ReadObjects(*children, &object.Node(), path, "children", tree);
}

void SceneFileReader::ReadPlacement(const std::string& key, const json& value, SceneObject& object,
                                    const std::string& display) {
    // Holds usable numbers only after ReadFloats has returned true; the branches below set nothing
    // from it before that.
    glm::vec3 v;
    if (key == "active") {
        if (value.is_boolean())
            object.SetActive(value.get<bool>());
        else
            _errors.Add(display, key, Expected("true or false", value));
    } else if (key == "layer") {
        // A value that is not a number becomes -1, which fails the same test as a bad layer.
        const double layer = value.is_number() ? value.get<double>() : -1.0;
        // The bounds come before the cast because converting a double too large for an int is
        // undefined. The last comparison refuses fractions: 2.0 passes and 2.5 does not.
        if (layer >= 0 && layer < SceneObject::LayerCount && layer == static_cast<int>(layer))
            object.SetLayer(static_cast<int>(layer));
        else
            _errors.Add(display, key, Expected("a layer number from 0 to 31", value));
    } else if (key == "position" || key == "rotation") {
        const Range range = key == "position" ? Range::Coordinate() : Range::Degrees();
        // The shape is tested before the range, since CheckNumbers expects an array of numbers.
        // ReadFloats may already have filled `v` when the range check fails, but the node is not
        // touched, so it keeps its placement.
        if (!ReadFloats(value, &v.x, 3))
            _errors.Add(display, key,
                        Expected(key == "position" ? "[x, y, z]" : "Euler degrees [x, y, z]", value));
        else if (std::string fault = CheckNumbers(value, range); !fault.empty())
            _errors.Add(display, key, std::move(fault));
        else if (key == "position")
            object.Node().SetLocalPosition(v);
        else
            object.Node().SetLocalEulerAngles(v);
    } else if (key == "scale") {
        // One number scales all three axes alike: 2 means [2, 2, 2].
        if (value.is_number()) {
            if (std::string fault = CheckNumber(value, std::numeric_limits<float>::max(), ScaleRange);
                !fault.empty())
                _errors.Add(display, key, std::move(fault));
            else
                object.Node().SetLocalScale(glm::vec3(value.get<float>()));
        } else if (!ReadFloats(value, &v.x, 3)) {
            _errors.Add(display, key, Expected("[x, y, z] or one number", value));
        } else if (std::string fault = CheckNumbers(value, ScaleRange); !fault.empty()) {
            _errors.Add(display, key, std::move(fault));
        } else {
            object.Node().SetLocalScale(v);
        }
    }
}

void SceneFileReader::ReadComponents(const json& list, SceneObject& object, const std::string& display,
                                     bool prefab) {
    if (!list.is_array()) {
        _errors.Add(display, "components", Expected("an array of components", list));
        return;
    }
    // The position in the array goes into the field name, so two components of the same type can
    // be told apart in messages.
    for (std::size_t i = 0; i < list.size(); ++i)
        ReadComponent(list[i], object, display, Index("components", i), prefab);
}

void SceneFileReader::ReadComponent(const json& spec, SceneObject& object, const std::string& display,
                                    const std::string& field, bool prefab) {
    if (!spec.is_object()) {
        _errors.Add(display, field, Expected("an object with a \"type\"", spec));
        return;
    }
    CheckKeys(spec, {"type", "enabled", "settings"}, _errors, display, field + ".");
    auto typeName = spec.find("type");
    // Without a known type there is nothing to attach "enabled" and "settings" to, so this and the
    // next check leave them unread.
    if (typeName == spec.end() || !typeName->is_string()) {
        _errors.Add(display, field + ".type",
                    typeName == spec.end() ? "a component needs a type" : Expected("a type name", *typeName));
        return;
    }
    const std::string& name = typeName->get_ref<const std::string&>();
    const ComponentType* type = _components.Find(name);
    if (!type) {
        _errors.Add(display, field + ".type",
                    "unknown component type '" + name + "'" + DidYouMean(name, _components.Names()));
        return;
    }
    // From here on the component stays on the object whatever its other keys hold; a faulty one
    // leaves that part at its default.
    Component* component = object.AddComponent(*type);
    if (auto enabled = spec.find("enabled"); enabled != spec.end()) {
        if (enabled->is_boolean())
            component->SetEnabled(enabled->get<bool>());
        else
            _errors.Add(display, field + ".enabled", Expected("true or false", *enabled));
    }
    // Settings faults are placed under the type name rather than the array position: a setting
    // "speed" of a type "Door" is reported at "Door.speed". References found inside are queued
    // together with `object`, the start of their relative paths, so the object must live until
    // they are resolved.
    if (auto settings = spec.find("settings"); settings != spec.end())
        _settings.Apply(
            *settings, [component](Reflector& r) { component->Reflect(r); },
            SettingsPlace{display, name, &object, prefab, &_references});
}

// Ends in either one assignment or one error. The helpers hand back their complaint in `fault`,
// and an empty `fault` at the end means the field was set.
void SceneFileReader::Resolve(const PendingReference& ref) {
    const json& spec = *ref.spec;
    // An explicit null clears the field, which differs from leaving the setting out: that keeps
    // the default.
    if (spec.is_null()) {
        ref.field.assign(nullptr);
        return;
    }
    std::string fault;
    if (!spec.is_object()) {
        fault = Expected("a reference: {\"ref\": \"/Path/To/Object\"}, {\"prefab\": \"Name\"} or null", spec);
    } else if (SceneObject* object = FindTarget(ref, spec, fault)) {
        // A component setting needs a second search, among the target's components.
        if (ref.field.kind == RefField::Kind::Component)
            AssignComponent(ref, *object, spec, fault);
        else if (spec.contains("component"))
            fault = "\"component\" does not apply: the setting refers to an object";
        else
            ref.field.assign(object);  // object and node settings take any object
    }
    if (!fault.empty()) _errors.Add(ref.objectPath, ref.fieldPath, fault);
}

// Returns null exactly when it has filled `fault`, so the caller can test the pointer alone.
SceneObject* SceneFileReader::FindTarget(const PendingReference& ref, const json& spec,
                                         std::string& fault) const {
    for (const auto& [key, value] : spec.items())
        if (key != "ref" && key != "prefab" && key != "component")
            fault =
                "unknown key '" + key + "' in a reference" + DidYouMean(key, {"ref", "prefab", "component"});
    bool byPath = spec.contains("ref"), byPrefab = spec.contains("prefab");
    // The flags are equal when both keys are given and when neither is, so one comparison catches
    // both mistakes.
    if (byPath == byPrefab) fault = "a reference names either \"ref\" (an object's path) or \"prefab\"";
    if (!fault.empty()) return nullptr;
    // Reading a missing key of a const JSON object with [] is undefined; the check above has made
    // sure that the chosen key exists.
    const json& where = byPath ? spec["ref"] : spec["prefab"];
    // The test for empty text also keeps path.front() below valid.
    if (!where.is_string() || where.get_ref<const std::string&>().empty()) {
        fault = Expected(byPath ? "an object's path" : "a prefab's name", where);
        return nullptr;
    }
    const auto& path = where.get_ref<const std::string&>();
    if (byPrefab) {
        // Prefab names are written without the leading slash that index keys have: "Bill/Hand" is
        // looked up as "/Bill/Hand", so objects deep inside a prefab can be named too.
        auto found = _prefabs.byPath.find("/" + path);
        if (found != _prefabs.byPath.end()) return found->second;
        fault = "no prefab object at '" + path + "'";
        return nullptr;
    }
    // The holder is set here, because the one place that queues references passes the component's
    // object.
    if (path.front() != '/') return FindRelative(*ref.holder, path, ref.inPrefab, fault);
    if (ref.inPrefab) {
        fault =
            "a prefab cannot refer to objects of the scene: use a path relative to the object, or "
            "{\"prefab\": ...}";
        return nullptr;
    }
    // The index is asked first, so an object of this file wins over an older one at the same path.
    auto found = _scene.byPath.find(path);
    // Objects loaded with an earlier scene (kept across loads) have no entry in this file's index.
    SceneObject* object = found != _scene.byPath.end() ? found->second : _scene.scene->Find(path);
    if (!object) fault = "no object at '" + path + "'";
    return object;
}

// Walks from the object itself, one step for each part between slashes. From "/Bill/Head" the path
// "../Hand" goes up to "/Bill" and down to "/Bill/Hand".
SceneObject* SceneFileReader::FindRelative(SceneObject& from, const std::string& path, bool inPrefab,
                                           std::string& fault) const {
    SceneNode* node = &from.Node();
    std::size_t start = 0;
    // With "../Hand", seven characters long, the first slash is at 2, so the step is ".." and
    // `start` becomes 3. No slash follows, so `end` is held to 7, the step is "Hand", and `start`
    // becomes 8, which ends the loop. With "Hand/" the last step is empty and matches no object
    // read from a file.
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string step = path.substr(start, end - start);
        start = end + 1;
        if (step == ".") continue;
        if (step == "..") {
            // A relative path cannot climb past the topmost node above the holder, so it stays
            // inside that one tree.
            node = node->Parent();
            if (!node) fault = "'" + path + "' leads above the top of the " + (inPrefab ? "prefab" : "scene");
        } else {
            auto& children = node->Children();
            auto child = std::find_if(children.begin(), children.end(),
                                      [&step](SceneNode* c) { return c->Object().Name() == step; });
            node = child == children.end() ? nullptr : *child;
            if (!node) fault = "no object at '" + path + "' from " + DisplayOf(from);
        }
        if (!node) return nullptr;
    }
    // The path "." arrives here without having moved and gives the holder itself.
    return &node->Object();
}

// `assign` is both the test and the assignment: it returns false when the component does not fit
// the setting. The component type is dereferenced at once, so this may be called for component
// settings alone, as Resolve does.
void SceneFileReader::AssignComponent(const PendingReference& ref, SceneObject& target, const json& spec,
                                      std::string& fault) const {
    std::string wanted = ComponentName(*ref.field.componentType);
    auto named = spec.find("component");
    if (named == spec.end()) {
        // The first component of the object that the setting accepts.
        for (const auto& c : target.Components())
            if (ref.field.assign(c.get())) return;
        fault = DisplayOf(target) + " has no " + wanted;
        return;
    }
    if (!named->is_string()) {
        fault = Expected("a component type name", *named);
        return;
    }
    const auto& name = named->get_ref<const std::string&>();
    const ComponentType* type = _components.Find(name);
    if (!type) {
        fault = "unknown component type '" + name + "'" + DidYouMean(name, _components.Names());
        return;
    }
    auto& list = target.Components();
    // Compares the type itself, so naming a base type does not find a component of a derived one.
    // The first match in the object's list is taken.
    auto found = std::find_if(list.begin(), list.end(),
                              [type](const auto& c) { return c->Type().type == type->type; });
    if (found == list.end()) {
        fault = DisplayOf(target) + " has no " + name;
        return;
    }
    // The target may have the named component and it may still be of a type the setting cannot
    // hold.
    if (!ref.field.assign(found->get())) fault = name + " is not a " + wanted + ", which the setting takes";
}

// Prefers the name that scene files use. A setting may accept a type that is not registered, and
// then the C++ type name is shown.
std::string SceneFileReader::ComponentName(const std::type_info& type) const {
    std::string name = _components.NameOf(std::type_index(type));
    return name.empty() ? DemangledTypeName(type) : name;
}

// The two trees live in different scenes, so the owner scene tells a template from a scene object
// even when their paths are equal.
std::string SceneFileReader::DisplayOf(const SceneObject& object) const {
    return &object.OwnerScene() == _prefabs.scene ? _prefabs.Display(object.Path()) : object.Path();
}

}  // namespace Engine
