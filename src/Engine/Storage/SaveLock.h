#pragma once
// One writer per save file: two games writing the same file would each overwrite the other's
// progress every second.
#include <filesystem>

namespace Engine {

/// Holds an advisory lock (flock) on `<file>.lock` for as long as it lives. The lock file stays
/// beside the save; the kernel drops the lock when the holder exits, however it exits.
class SaveLock {
public:
    /// Takes the lock. Throws SaveFile::Error naming `file` when another process (or another store
    /// in this one) holds it. Where no lock file can be made (a read-only folder), the lock is not
    /// held and `Held()` says so: the writes will fail and say why.
    explicit SaveLock(const std::filesystem::path& file);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace Engine
