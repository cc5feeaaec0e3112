#include "Engine/Storage/FilePreferenceStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>

#include "Engine/Storage/SaveFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

void Say(std::string_view level, std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    std::cerr << level << ": saved progress: " << message << '\n';
}

void Warn(std::string message) {
    Say("warning", std::move(message));
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// A name next to `file` that no earlier file has taken.
fs::path FreeAsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + LocalTimestamp();
    fs::path candidate = base;
    for (int n = 2; fs::exists(fs::symlink_status(candidate)); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

/// Keeps `file` under a free name. With `keepInPlace` a hard link keeps it while the file itself stays
/// until it is replaced, so there is never a moment without a file where one was.
fs::path SetAside(const fs::path& file, bool keepInPlace) {
    const fs::path aside = FreeAsideName(file);
    if (keepInPlace && ::link(file.c_str(), aside.c_str()) == 0) return aside;
    fs::rename(file, aside);
    return aside;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

/// The message of a file that is no save at all, said before anything is touched.
[[noreturn]] void RefuseNonRegular(const fs::path& file) {
    try {
        SaveFile::ReadBytes(file);
    } catch (const SaveFile::Error& e) {
        throw SaveFile::Error(std::string(e.what()) + "; a save must be a regular file");
    }
    throw SaveFile::Error(file.string() + " is not a regular file");
}

/// The file a save names, refused before anything is made beside it when it is no regular file (a
/// link to `/dev/zero` must not leave a lock file in /dev).
fs::path SaveTarget(const fs::path& path) {
    fs::path file = SaveFile::FollowLinks(path);
    if (SaveFile::KindOf(file) == SaveFile::Kind::Other) RefuseNonRegular(file);
    return file;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path path, Clock clock)
    : _path(std::move(path)), _file(SaveTarget(_path)), _lock(_file), _clock(std::move(clock)) {
    if (!_clock) _clock = [] { return std::chrono::steady_clock::now(); };
    _lastWrite = _clock();
    if (_lock.Held()) SaveFile::RemoveStaleTemps(_file);
    Load();
}

FilePreferenceStore::~FilePreferenceStore() {
    try {
        Flush();
    } catch (const std::exception& e) {
        Warn(std::string("writing ") + _file.string() + " failed: " + e.what());
    } catch (...) {
        Warn("writing " + _file.string() + " failed");
    }
    if (HasPendingChanges()) Warn("the changes since the last write of " + _file.string() + " are lost");
}

fs::path FilePreferenceStore::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for XDG folders and are ignored like an unset one.
    const fs::path base =
        dataHome && *dataHome == '/' ? fs::path(dataHome) : HomeFolder() / ".local" / "share";
    return base / "gaolkeeper" / "prefs.json";
}

void FilePreferenceStore::Flush() {
    if (HasPendingChanges()) Write();
}

void FilePreferenceStore::Tick() {
    if (HasPendingChanges() && _clock() - _lastWrite >= WriteInterval) Write();
}

void FilePreferenceStore::Load() {
    const fs::path backup = SaveFile::WithSuffix(_file, ".bak");
    switch (SaveFile::KindOf(_file)) {
        case SaveFile::Kind::Missing:
            // A backup without its file is the player's, maybe the only copy of their progress: it is
            // not rotated away by this run's new game.
            _keepBackup = SaveFile::KindOf(backup) == SaveFile::Kind::Missing;
            if (!_keepBackup)
                Say("note", _file.string() + " is missing; started without saved progress and left " +
                                backup.string() + " as it is (rename it to " + _file.filename().string() +
                                " to go back to it)");
            return;
        case SaveFile::Kind::Other:
            RefuseNonRegular(_file);
        case SaveFile::Kind::Regular:
            break;
    }
    try {
        for (auto& [key, value] : SaveFile::Read(_file)) SetString(key, value);
        _writtenRevision = Revision();
        _keepBackup = true;
    } catch (const SaveFile::Error& e) {
        Recover(e.what());
    }
}

void FilePreferenceStore::Recover(const std::string& problem) {
    const fs::path backup = SaveFile::WithSuffix(_file, ".bak");
    std::optional<SaveFile::Entries> restored;
    std::string backupProblem;
    if (SaveFile::KindOf(backup) != SaveFile::Kind::Missing) {
        try {
            restored = SaveFile::Read(backup);
        } catch (const SaveFile::Error& e) {
            backupProblem = e.what();
        }
    }
    std::string said = problem;
    try {
        said += "; kept it as " + SetAside(_file, restored.has_value()).string();
    } catch (const fs::filesystem_error& e) {
        _setAsidePending = true;
        said += " and cannot be moved aside (" + e.code().message() + "), so it is not written over";
    }
    if (restored) {
        for (auto& [key, value] : *restored) SetString(key, value);
        Warn(said + " and loaded the backup " + backup.string());
        // The backup becomes the file again at once, so the progress is in two places as before.
        Write();
        return;
    }
    if (!backupProblem.empty() && SaveFile::KindOf(backup) == SaveFile::Kind::Regular) {
        try {
            said += "; its backup cannot be read either (" + backupProblem + "), kept it as " +
                    SetAside(backup, false).string();
        } catch (const fs::filesystem_error&) {
            said += "; its backup cannot be read either (" + backupProblem + ")";
        }
    } else if (!backupProblem.empty()) {
        said += "; its backup cannot be used either (" + backupProblem + ")";
    }
    Warn(said + "; started without saved progress");
}

void FilePreferenceStore::Write() {
    _lastWrite = _clock();
    const auto revision = Revision();
    try {
        if (_setAsidePending) {
            Warn("kept the unreadable " + _file.string() + " as " + SetAside(_file, false).string());
            _setAsidePending = false;
        }
        SaveFile::Replace(_file, SaveFile::Serialize(Entries()), _keepBackup, _faultHook);
    } catch (const std::system_error& e) {
        if (!_failing)
            Warn("cannot write " + _file.string() + " (" + e.what() + "); keeping the changes and retrying");
        _failing = true;
        return;
    }
    _writtenRevision = revision;
    if (_failing) Warn("wrote " + _file.string() + " again after failed attempts");
    _failing = false;
}

}  // namespace Engine
