#pragma once
// The state of a running game as one JSON object (`gaolkeeper --headless --dump-state FILE.json`),
// for tests and people who check a run from outside. The format is described in docs/dump-state.md.
//
// Each top-level member is a section: a small function of its own, in its own file, named in the
// one list in Sections.cpp. A new section is a new file and one line there.
#include <filesystem>
#include <span>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace Engine {
class PreferenceStore;
class World;
}  // namespace Engine

namespace Gaolkeeper::StateDump {

/// What a section may read.
struct Context {
    Engine::World& world;
    Engine::PreferenceStore& prefs;
};

/// One member of the dump: its name and the function that writes its value.
struct Section {
    const char* name;
    nlohmann::ordered_json (*write)(const Context&);
};

/// A point in world coordinates as the dump writes it: [x, y, z].
inline nlohmann::ordered_json Vector(glm::vec3 v) {
    return nlohmann::ordered_json::array({v.x, v.y, v.z});
}

/// Every section, in the order they are written.
std::span<const Section> Sections();

/// The whole dump: one member per section.
nlohmann::ordered_json Dump(const Context& context);

/// Writes the dump to `file`, indented; false with a message in `error` when the file cannot be
/// written.
bool WriteFile(const std::filesystem::path& file, const Context& context, std::string& error);

}  // namespace Gaolkeeper::StateDump
