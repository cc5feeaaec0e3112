#pragma once
// The game's debug log on the desktop: the lines the ad layer writes (with their rich-text colour
// tags, as the game writes them) and the error lines of its stand-ins. Kept for tests and written
// to a sink the front end chooses (standard error by default).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

class DebugLog {
public:
    using Sink = std::function<void(std::string_view line)>;
    /// The most recent lines kept for reading back; older ones are dropped.
    static constexpr std::size_t KeptLines = 256;

    DebugLog();

    void Write(std::string_view line);
    /// An error line: the same log, marked as an error.
    void Error(std::string_view line);
    /// Null silences the log (the lines are still kept).
    void SetSink(Sink sink) { _sink = std::move(sink); }

    const std::deque<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    void Keep(std::string line);

    Sink _sink;
    std::deque<std::string> _lines;
};

}  // namespace Platform
