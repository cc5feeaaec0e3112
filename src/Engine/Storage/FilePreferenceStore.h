#pragma once
// The preference store the game saves its progress in: entries kept in memory, written behind to one
// JSON file.
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Storage/SaveLock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace Engine {

/// Keeps the entries in memory and writes them to one JSON file, an object of string keys to string
/// values (SaveFile), at most once per `WriteInterval` from `Tick()`, and at once on `Flush()` and in
/// the destructor, so a crash loses at most the last second.
///
/// A write replaces the file atomically (SaveFile::Replace): a crash leaves the old file or the new
/// one, never a torn one. The previous file is kept as `<file>.bak`, but only in a run whose load of
/// the file succeeded: a state that came from a failed load never rotates the last good backup away.
/// A save that is a symbolic link is written through to the file it names (temp file and backup
/// beside that file). While the store lives it holds `<file>.lock` (SaveLock): one game per save.
///
/// Trouble from outside never throws through the game; each case is one line on stderr:
/// - a file that cannot be read (unreadable, not JSON, not an object, a value that is not a string,
///   larger than SaveFile::MaxBytes) is kept aside as `<file>.corrupt-YYYYMMDD-HHMMSS` (with `-2`,
///   `-3`, ... when that name is taken). When `<file>.bak` reads, the store starts from it and writes
///   it back as the file at once; otherwise it starts empty (a backup that cannot be read either is
///   kept aside too). If the file cannot be moved, the store never writes over it;
/// - a failed write keeps the changes in memory and is retried at the next due `Tick()` or `Flush()`.
///
/// Only the constructor throws, and only when the file cannot be a save at all: another store holds
/// its lock, or it is a FIFO, device or folder (never opened for reading, so it cannot hang the game).
///
/// Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes: JSON cannot hold it,
/// and refusing it would stop every later write.
class FilePreferenceStore final : public MemoryPreferenceStore {
public:
    /// The time the write-behind is measured in; tests inject one they move by hand.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    /// Called with the synced temp file just before it replaces the file. A test throws from it to
    /// stand for a crash mid-write: the exception leaves `Flush()`/`Tick()` and the temp file stays.
    using FaultHook = std::function<void(const std::filesystem::path& tempFile)>;

    static constexpr std::chrono::milliseconds WriteInterval{1000};

    /// Takes the lock and reads `path` when it exists. Without a `clock` the steady clock is used.
    /// Throws SaveFile::Error (one line naming the file) when the file is in use or not a regular file.
    explicit FilePreferenceStore(std::filesystem::path path = DefaultPath(), Clock clock = nullptr);
    /// Writes pending changes; when that fails, says on stderr that they are lost.
    ~FilePreferenceStore() override;
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    /// `$XDG_DATA_HOME/gaolkeeper/prefs.json`; `~/.local/share/gaolkeeper/prefs.json` when
    /// `XDG_DATA_HOME` is unset, empty or relative.
    static std::filesystem::path DefaultPath();

    /// Writes pending changes now, whatever the time since the last write.
    void Flush() override;
    /// Writes pending changes when at least `WriteInterval` has passed since the last write (or attempt,
    /// or the opening of the store).
    void Tick() override;

    /// The file as it was named.
    const std::filesystem::path& Path() const { return _path; }
    /// The file written: `Path()` after following its links.
    const std::filesystem::path& File() const { return _file; }
    /// Whether writes keep the previous file as `<file>.bak`: this run loaded its file (or found
    /// neither file nor backup).
    bool KeepsBackup() const { return _keepBackup; }
    /// True while changes wait to be written, including after a failed write.
    bool HasPendingChanges() const { return Revision() != _writtenRevision; }
    void SetFaultHook(FaultHook hook) { _faultHook = std::move(hook); }

private:
    void Load();
    void Recover(const std::string& problem);
    void Write();

    std::filesystem::path _path;
    std::filesystem::path _file;
    SaveLock _lock;
    Clock _clock;
    FaultHook _faultHook;
    std::chrono::steady_clock::time_point _lastWrite;
    std::uint64_t _writtenRevision = 0;
    bool _keepBackup = false;
    bool _setAsidePending = false;
    bool _failing = false;
};

}  // namespace Engine
