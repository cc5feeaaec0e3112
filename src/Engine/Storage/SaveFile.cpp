#include "Engine/Storage/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Engine::SaveFile {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

const char* KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

/// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string ReadBounded(int fd, const fs::path& file) {
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return bytes;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Error(file.string() + " cannot be read (" + std::strerror(errno) + ")");
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > MaxBytes) throw Error(file.string() + " is larger than a save can be (64 MiB)");
    }
}

/// Writes `bytes` to a new temp file beside `file` and syncs it; on failure removes it and throws.
fs::path WriteTemp(const fs::path& file, std::string_view bytes) {
    std::string name = TempPrefix(file) + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot create a temp file beside " + file.string());
    auto fail = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        ::unlink(name.c_str());
        ThrowErrno(error, what + name);
    };
    // mkostemp makes the file 0600; a save is as readable as any file the user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) fail("cannot set the mode of ");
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
        ::unlink(name.c_str());
        ThrowErrno(error, "cannot close " + name);
    }
    return name;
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

/// Keeps the current file as `<file>.bak`. A hard link under a temp name, renamed over the old
/// backup, keeps it without copying and leaves no moment without a backup or without the file; a copy
/// serves filesystems without hard links.
void KeepBackup(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) return;
    static std::atomic<unsigned> counter{0};
    const fs::path link =
        TempPrefix(file) + "bak-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    fs::remove(link, error);
    if (::link(file.c_str(), link.c_str()) != 0)
        fs::copy_file(file, link, fs::copy_options::overwrite_existing);
    fs::rename(link, WithSuffix(file, ".bak"));
}

}  // namespace

Entries Parse(std::string_view bytes) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        throw Error(e.what());
    }
    if (!doc.is_object()) throw Error("not a JSON object");
    Entries entries;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) throw Error("the value of \"" + key + "\" is not a string");
        entries.emplace(key, value.get<std::string>());
    }
    return entries;
}

std::string Serialize(const Entries& entries) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : entries) doc[key] = value;
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::string ReadBytes(const fs::path& file) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat then refuses it.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) throw Error(file.string() + " cannot be opened (" + std::strerror(errno) + ")");
    struct stat info {};
    if (::fstat(in.fd, &info) != 0)
        throw Error(file.string() + " cannot be read (" + std::strerror(errno) + ")");
    if (!S_ISREG(info.st_mode))
        throw Error(file.string() + " is " + KindName(info.st_mode) + ", not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > MaxBytes)
        throw Error(file.string() + " is larger than a save can be (64 MiB)");
    return ReadBounded(in.fd, file);
}

Entries Read(const fs::path& file) {
    const std::string bytes = ReadBytes(file);
    try {
        return Parse(bytes);
    } catch (const Error& e) {
        throw Error(file.string() + " is not a save file (" + e.what() + ")");
    }
}

Kind KindOf(const fs::path& file) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return Kind::Missing;
    return status.type() == fs::file_type::regular ? Kind::Regular : Kind::Other;
}

fs::path FollowLinks(const fs::path& file) {
    constexpr int MaxLinks = 40;  // as many as the kernel follows
    fs::path at = file;
    for (int hop = 0; hop <= MaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error))) return at;
        const fs::path target = fs::read_symlink(at, error);
        if (error) throw Error(at.string() + " is a link that cannot be read (" + error.message() + ")");
        at = target.is_absolute() ? target : FolderOf(at) / target;
    }
    throw Error(file.string() + " is a chain of links that does not end (a loop?)");
}

void Replace(const fs::path& file, std::string_view bytes, bool keepBackup,
             const BeforeRename& beforeRename) {
    const fs::path folder = FolderOf(file);
    fs::create_directories(folder);
    const fs::path temp = WriteTemp(file, bytes);
    if (beforeRename) beforeRename(temp);
    try {
        if (keepBackup) KeepBackup(file);
        fs::rename(temp, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
    SyncFolder(folder);
}

std::string TempPrefix(const fs::path& file) {
    return file.string() + ".tmp-";
}

void RemoveStaleTemps(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(FolderOf(file), error)) {
        // `<file>.tmp` is the one fixed name earlier versions of the game used.
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) && name != file.filename().string() + ".tmp") continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
    }
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

}  // namespace Engine::SaveFile
