#include "Engine/Storage/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "Engine/Storage/SaveFile.h"

namespace Engine {

SaveLock::SaveLock(const std::filesystem::path& file) {
    const auto lockFile = SaveFile::WithSuffix(file, ".lock");
    std::error_code ignored;
    if (lockFile.has_parent_path()) std::filesystem::create_directories(lockFile.parent_path(), ignored);
    _fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd < 0) return;
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    while (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved before close() can overwrite errno. The destructor does not run when a constructor
        // throws, so the descriptor is closed here.
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK)
            throw SaveFile::Error(file.string() + " is in use: another game holds " + lockFile.string());
        return;
    }
}

SaveLock::~SaveLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace Engine
