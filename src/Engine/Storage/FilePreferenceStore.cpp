#include "Engine/Storage/FilePreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using EntryMap = std::map<std::string, std::string>;

void Warn(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    std::cerr << "warning: saved progress: " << message << '\n';
}

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string ReadAll(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot open");
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ThrowErrno(error, "cannot read");
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

/// The entries of a store file; throws a std::exception saying what is wrong with it.
EntryMap ParseEntries(const std::string& bytes) {
    const auto doc = nlohmann::json::parse(bytes);
    if (!doc.is_object()) throw std::runtime_error("not a JSON object");
    EntryMap entries;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) throw std::runtime_error("the value of \"" + key + "\" is not a string");
        entries.emplace(key, value.get<std::string>());
    }
    return entries;
}

std::string Serialize(const EntryMap& entries) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : entries) doc[key] = value;
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

/// Writes `bytes` to `file` and syncs it; on failure removes the partial file and throws.
void WriteSynced(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno(errno, "cannot create " + file.string());
    auto fail = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        ::unlink(file.c_str());
        ThrowErrno(error, what + file.string());
    };
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("cannot write ");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd) != 0) fail("cannot sync ");
    // close() releases the descriptor even when it reports an error, so it is not closed again.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(file.c_str());
        ThrowErrno(error, "cannot close " + file.string());
    }
}

/// Makes the rename durable. Some filesystems cannot sync a folder (EINVAL); the rename stands there
/// as well as it can, so that is not a failed write.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot open folder " + folder.string());
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) ThrowErrno(error, "cannot sync folder " + folder.string());
}

/// Keeps the current file as `backup`. A hard link keeps it without copying and leaves no moment in
/// which the file itself is missing; a copy serves filesystems without hard links.
void KeepBackup(const fs::path& file, const fs::path& backup) {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    fs::remove(backup, error);
    if (::link(file.c_str(), backup.c_str()) == 0) return;
    fs::copy_file(file, backup, fs::copy_options::overwrite_existing);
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

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path path, Clock clock)
    : _path(std::move(path)), _clock(std::move(clock)) {
    if (!_clock) _clock = [] { return std::chrono::steady_clock::now(); };
    _lastWrite = _clock();
    Load();
}

FilePreferenceStore::~FilePreferenceStore() {
    try {
        Flush();
    } catch (const std::exception& e) {
        Warn(std::string("writing ") + _path.string() + " failed: " + e.what());
    } catch (...) {
        Warn("writing " + _path.string() + " failed");
    }
    if (HasPendingChanges()) Warn("the changes since the last write of " + _path.string() + " are lost");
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
    std::error_code error;
    const auto status = fs::status(_path, error);
    if (status.type() == fs::file_type::not_found) return;
    std::string problem;
    try {
        for (auto& [key, value] : ParseEntries(ReadAll(_path))) SetString(key, value);
        _writtenRevision = Revision();
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    _setAsidePending = true;
    const std::string what = _path.string() + " cannot be read (" + problem + ")";
    try {
        Warn(what + "; kept it as " + SetAside().string() + " and started without saved progress");
    } catch (const fs::filesystem_error& e) {
        Warn(what + " nor moved aside (" + e.code().message() +
             "); started without saved progress and will not write over it");
    }
}

fs::path FilePreferenceStore::SetAside() {
    const fs::path aside = FreeAsideName(_path);
    fs::rename(_path, aside);
    _setAsidePending = false;
    return aside;
}

void FilePreferenceStore::Write() {
    _lastWrite = _clock();
    const auto revision = Revision();
    try {
        if (_setAsidePending) Warn("kept the unreadable " + _path.string() + " as " + SetAside().string());
        ReplaceFile(Serialize(Entries()));
    } catch (const std::system_error& e) {
        if (!_failing)
            Warn("cannot write " + _path.string() + " (" + e.what() + "); keeping the changes and retrying");
        _failing = true;
        return;
    }
    _writtenRevision = revision;
    if (_failing) Warn("wrote " + _path.string() + " again after failed attempts");
    _failing = false;
}

void FilePreferenceStore::ReplaceFile(const std::string& bytes) {
    const fs::path folder = FolderOf(_path);
    fs::create_directories(folder);
    const fs::path temp = WithSuffix(_path, ".tmp");
    WriteSynced(temp, bytes);
    if (_faultHook) _faultHook(temp);
    KeepBackup(_path, WithSuffix(_path, ".bak"));
    fs::rename(temp, _path);
    SyncFolder(folder);
}

}  // namespace Engine
