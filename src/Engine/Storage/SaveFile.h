#pragma once
// The file saved progress lives in: one JSON object of string keys to string values. Reading takes
// the care outside input needs; writing replaces the file atomically.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::SaveFile {

using Entries = std::map<std::string, std::string>;

/// A save is a few kilobytes; a file far larger is not one (and `/dev/zero` behind a link must not
/// be read until memory runs out).
constexpr std::size_t MaxBytes = std::size_t{64} << 20;

/// Why a save file cannot be read or used; `what()` is one line that names the file.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The entries of a save file's text; throws Error saying what is wrong with it (not JSON, not an
/// object, a value that is not a string).
Entries Parse(std::string_view bytes);
/// The text of a save file: keys sorted, indented, bytes that are not UTF-8 replaced by U+FFFD.
std::string Serialize(const Entries& entries);

/// The bytes of `file`, which must be a regular file of at most MaxBytes. A FIFO, device or folder is
/// refused without waiting on it. Throws Error; std::filesystem::file_type::not_found is told apart by
/// `Exists` beforehand.
std::string ReadBytes(const std::filesystem::path& file);
/// ReadBytes, then Parse.
Entries Read(const std::filesystem::path& file);

/// What stands at `file` after following its links: none, a regular file, or something else.
enum class Kind { Missing, Regular, Other };
Kind KindOf(const std::filesystem::path& file);

/// The file a chain of symbolic links ends at (`file` itself when it is not a link); the end may not
/// exist yet. A loop, or a chain longer than the system follows, throws Error.
std::filesystem::path FollowLinks(const std::filesystem::path& file);

/// Called with the synced temp file just before it replaces the file (tests stand a crash there).
using BeforeRename = std::function<void(const std::filesystem::path& tempFile)>;

/// Replaces `file` with `bytes`: a temp file of a unique name beside it is written and synced, with
/// `keepBackup` the current file is kept as `<file>.bak`, the temp file is renamed over `file` and the
/// folder is synced. A crash leaves the old file or the new one, never a torn one, and never no file
/// where one was. A missing folder is created. Throws std::system_error or filesystem_error; the temp
/// file is removed on failure, except when `beforeRename` throws.
void Replace(const std::filesystem::path& file, std::string_view bytes, bool keepBackup,
             const BeforeRename& beforeRename = {});

/// The prefix of the temp files Replace makes for `file`: `<file>.tmp-`.
std::string TempPrefix(const std::filesystem::path& file);

/// Removes the temp files a killed writer of `file` left behind. Only the holder of the file's lock
/// may call it: another writer's temp file would vanish under it.
void RemoveStaleTemps(const std::filesystem::path& file);

/// `file` with `suffix` appended to its name.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

}  // namespace Engine::SaveFile
