/*
 * Appends one JSON object a line to the chosen file, opening it anew for each event so that no
 * handle is held between them.
 */
#include "Platform/Analytics.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include <fmt/chrono.h>

namespace Platform {

void Analytics::Initialise() {
    if (_initialised) return;
    _initialised = true;
    Append({{"event", "initialise"}});
}

void Analytics::Event(const std::string& name, nlohmann::json fields) {
    if (!_initialised) return;
    nlohmann::json line = {{"event", name}};
    // Empty or non-object fields are left out, and the event is still recorded by name.
    if (fields.is_object() && !fields.empty()) line["fields"] = std::move(fields);
    Append(std::move(line));
}

void Analytics::Append(nlohmann::json line) {
    // Counted before the path check, so events count even without a file.
    ++_recorded;
    if (_file.empty()) return;
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                               std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    // Analytics are best effort: a file that cannot be written loses the line, never the game.
    std::ofstream out(_file, std::ios::app);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace Platform
