#pragma once
// Stand-in for the analytics SDK on the desktop: it records its initialisation and the events it
// is given, one JSON document a line, appended to a local file beside the saved progress, or
// nowhere (a run with --fresh). Nothing is sent anywhere.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

class Analytics {
public:
    /// The file lines are appended to; an empty path records nothing.
    void SetFile(std::filesystem::path file) { _file = std::move(file); }
    const std::filesystem::path& File() const { return _file; }

    /// Starts the SDK (once; a second call records nothing).
    void Initialise();
    bool Initialised() const { return _initialised; }
    /// Records the event `name` with its fields; an event before initialisation is dropped, as
    /// the SDK drops it.
    void Event(const std::string& name, nlohmann::json fields = nlohmann::json::object());
    int Recorded() const { return _recorded; }

private:
    void Append(nlohmann::json line);

    std::filesystem::path _file;
    bool _initialised = false;
    int _recorded = 0;
};

}  // namespace Platform
