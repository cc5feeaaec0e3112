/*
 * Reads the navigation section of a scene file into a surface of floors, walls and obstacles plus
 * build settings. ReadNavigation hands each list to ReadList, which names every entry by its
 * index, and ReadEntry then checks an entry's keys and passes each value to a small reader. Faults
 * are collected and reading goes on, so one pass reports as many as it can. The finished surface
 * gets the checks in Navigation only if reading added no fault, and the caller receives either a
 * complete result or none.
 */
#include "Engine/SceneFile/detail/NavigationReader.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Navigation/NavBuildError.h"
#include "Engine/Navigation/SurfaceCheck.h"
#include "Engine/SceneFile/detail/SceneJson.h"

namespace Engine {

namespace {

using nlohmann::json;

const std::string Section = "navigation";

// Checks the keys of one entry and reads them through `read(key, value)`, which reports its own
// faults; unknown keys are faults too.
template <typename Read>
void ReadEntry(const json& entry, const std::string& field, std::initializer_list<const char*> keys,
               SceneFileErrors& errors, Read read) {
    // After this fault the caller still continues, with read never called and its variables at
    // their defaults.
    if (!entry.is_object()) {
        errors.Add(Section, field, Expected("an object", entry));
        return;
    }
    std::vector<std::string> known(keys.begin(), keys.end());
    for (const auto& [key, value] : entry.items()) {
        // Only listed keys reach read, so the callbacks may treat their last branch as the one key
        // left over. A missing key is not noticed here; callers that need one test for it
        // themselves.
        if (std::find(known.begin(), known.end(), key) == known.end())
            errors.Add(Section, field + "." + key, "unknown key" + DidYouMean(key, known));
        else
            read(key, value, field + "." + key);
    }
}

bool Floats(const json& value, float* out, std::size_t count, const std::string& field,
            SceneFileErrors& errors) {
    // The values are written one after another from out, so callers pass the address of a vector's
    // x and rely on its members lying in a row.
    if (ReadFloats(value, out, count)) return true;
    errors.Add(Section, field, Expected("an array of " + std::to_string(count) + " numbers", value));
    return false;
}

void Number(const json& value, float& out, const std::string& field, SceneFileErrors& errors) {
    // The bound is the largest float, because get narrows the parsed number to float. On a fault
    // out keeps its earlier value, which is the default.
    if (std::string fault = CheckNumber(value, std::numeric_limits<float>::max(), std::nullopt);
        !fault.empty())
        errors.Add(Section, field, std::move(fault));
    else
        out = value.get<float>();
}

bool Integer(const json& value, int& out, const std::string& field, SceneFileErrors& errors) {
    if (!value.is_number_integer()) {
        errors.Add(Section, field, Expected("an integer", value));
        return false;
    }
    const Range ints = Range::Mask();  // every int
    // The range is tested before get, which would otherwise cut a too large number down to some
    // other int without notice.
    if (std::string fault = CheckNumber(value, ints.max + 1, ints); !fault.empty()) {
        errors.Add(Section, field, std::move(fault));
        return false;
    }
    out = value.get<int>();
    return true;
}

void ReadBox(const std::string& key, const json& value, const std::string& field, NavBox& box,
             SceneFileErrors& errors) {
    // Any key but "centre" is taken as the size, so callers must deal with their other keys first.
    Floats(value, key == "centre" ? &box.centre.x : &box.size.x, 3, field, errors);
}

void ReadFloor(const json& entry, const std::string& field, NavSurface& surface, SceneFileErrors& errors) {
    glm::vec3 centre{0.0f};
    glm::vec2 size{0.0f};
    std::vector<glm::vec2> outline;
    float height = 0;
    int area = 0;
    bool hasBox = false, hasOutline = false;
    // Values are only gathered here and combined afterwards, so the order in which the keys arrive
    // does not matter.
    ReadEntry(entry, field, {"centre", "size", "outline", "height", "area"}, errors,
              [&](const std::string& key, const json& value, const std::string& at) {
                  if (key == "centre") {
                      // The flag is set before the value is read, so a malformed centre gets its
                      // own fault and not also the one about missing members.
                      hasBox = true;
                      Floats(value, &centre.x, 3, at, errors);
                  }
                  if (key == "size") Floats(value, &size.x, 2, at, errors);
                  if (key == "height") Number(value, height, at, errors);
                  // Integer returns false after reporting its own fault, which keeps the range
                  // test from adding a second one.
                  if (key == "area" && Integer(value, area, at, errors) && (area < 0 || area >= NavAreaCount))
                      errors.Add(Section, at,
                                 "area " + std::to_string(area) + " is outside 0.." +
                                     std::to_string(NavAreaCount - 1));
                  if (key != "outline") return;
                  hasOutline = true;
                  if (!value.is_array()) {
                      errors.Add(Section, at, Expected("an array of [x, z] corners", value));
                      return;
                  }
                  outline.resize(value.size());
                  // The field name grows by one step at each level: ReadList gives "floors[1]",
                  // ReadEntry adds ".outline", and this adds "[2]" for the third corner.
                  for (std::size_t i = 0; i < value.size(); ++i)
                      Floats(value[i], &outline[i].x, 2, at + "[" + std::to_string(i) + "]", errors);
              });
    // ReadEntry has already reported this entry; going on would find neither form and add a
    // misleading second fault.
    if (!entry.is_object()) return;
    // Equal flags mean both forms or neither. A "centre" with a "size" makes a box; a "size" alone
    // leaves both flags false and is a fault.
    if (hasBox == hasOutline) {
        errors.Add(Section, field, "a floor piece has either \"centre\" and \"size\" or an \"outline\"");
    } else if (hasBox) {
        if (entry.contains("height"))
            errors.Add(Section, field + ".height", "a box floor takes its height from \"centre\"");
        // The piece is added even if its values had faults, which does no harm because
        // ReadNavigation then drops the whole surface.
        surface.AddFloor(centre, size, area);
    } else {
        if (entry.contains("size")) errors.Add(Section, field + ".size", "an outline floor has no size");
        surface.AddFloorPolygon(std::move(outline), height, area);
    }
}

template <typename Each>
void ReadList(const json& section, const char* key, SceneFileErrors& errors, Each each) {
    auto found = section.find(key);
    // An absent list is no fault and simply adds nothing.
    if (found == section.end()) return;
    if (!found->is_array()) {
        errors.Add(Section, key, Expected("an array", *found));
        return;
    }
    for (std::size_t i = 0; i < found->size(); ++i)
        each((*found)[i], std::string(key) + "[" + std::to_string(i) + "]");
}

void ReadBuild(const json& value, NavBuildSettings& build, SceneFileErrors& errors) {
    ReadEntry(
        value, "build",
        {"cellSize", "cellHeight", "agentRadius", "agentHeight", "agentClimb", "tileSize", "maxObstacles"},
        errors, [&](const std::string& key, const json& v, const std::string& at) {
            // The last branch of the chain below stands for agentClimb. A key added to the list
            // above needs a branch of its own, or its value would be written to agentClimb.
            if (key == "tileSize")
                Integer(v, build.tileSize, at, errors);
            else if (key == "maxObstacles")
                Integer(v, build.maxObstacles, at, errors);
            else
                Number(v,
                       key == "cellSize"      ? build.cellSize
                       : key == "cellHeight"  ? build.cellHeight
                       : key == "agentRadius" ? build.agentRadius
                       : key == "agentHeight" ? build.agentHeight
                                              : build.agentClimb,
                       at, errors);
        });
}

}  // namespace

std::optional<SceneNavigation> ReadNavigation(const json& section, SceneFileErrors& errors) {
    if (!section.is_object()) {
        errors.Add(Section, "", Expected("an object with floors, walls and obstacles", section));
        return std::nullopt;
    }
    // The list may already hold faults from other parts of the file, so this count, not Empty(),
    // tells whether this section added one.
    std::size_t before = errors.All().size();
    SceneNavigation nav;
    for (const auto& [key, value] : section.items())
        if (key != "floors" && key != "walls" && key != "obstacles" && key != "build")
            errors.Add(Section, key,
                       "unknown key" + DidYouMean(key, {"floors", "walls", "obstacles", "build"}));
    ReadList(section, "floors", errors, [&](const json& entry, const std::string& field) {
        ReadFloor(entry, field, nav.surface, errors);
    });
    ReadList(section, "walls", errors, [&](const json& entry, const std::string& field) {
        NavBox box;
        ReadEntry(entry, field, {"centre", "size"}, errors,
                  [&](const std::string& key, const json& v, const std::string& at) {
                      ReadBox(key, v, at, box, errors);
                  });
        nav.surface.AddWall(box);
    });
    ReadList(section, "obstacles", errors, [&](const json& entry, const std::string& field) {
        NavBox box;
        int id = 0;
        bool enabled = true, hasId = false;
        ReadEntry(entry, field, {"id", "centre", "size", "enabled"}, errors,
                  [&](const std::string& key, const json& v, const std::string& at) {
                      if (key == "id")
                          hasId = Integer(v, id, at, errors);
                      else if (key == "enabled" && !v.is_boolean())
                          errors.Add(Section, at, Expected("true or false", v));
                      else if (key == "enabled")
                          enabled = v.get<bool>();
                      else
                          ReadBox(key, v, at, box, errors);
                  });
        // Only a missing id is reported here; one of the wrong type was already reported by
        // Integer.
        if (entry.is_object() && !entry.contains("id"))
            errors.Add(Section, field + ".id", "an obstacle needs an id");
        // Without a valid id the obstacle is left out, rather than added under the placeholder 0.
        if (hasId) nav.surface.AddObstacle(id, box, enabled);
    });
    // Without a "build" member, or for keys it does not name, the defaults of NavBuildSettings
    // stay.
    if (auto build = section.find("build"); build != section.end()) ReadBuild(*build, nav.build, errors);
    if (errors.All().size() != before) return std::nullopt;
    // These checks report by throwing, so at most one fault comes from here, and a fault in the
    // settings hides those of the surface.
    try {
        Navigation::CheckSettings(nav.build);
        Navigation::CheckSurface(nav.surface);
    } catch (const NavBuildError& e) {
        errors.Add(Section, "", e.what());
        return std::nullopt;
    }
    return nav;
}

}  // namespace Engine
