/*
 * Gives file-based tests a place on disk that lasts as long as a TempFolder object, with helpers
 * that read and write whole files byte for byte. The constructor creates the folder under a unique
 * name, operator/ builds paths inside it, and the destructor deletes the tree.
 */
#pragma once
// A fresh folder under the system temp folder for one test, removed with everything in it afterwards.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace EngineTests {

class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / UniqueName()) {
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // The overload taking an error code reports failure without throwing; an exception leaving
        // a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would share the path, and the first of the two to be destroyed would delete the
    // folder under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    static std::string UniqueName() {
        // The process id keeps parallel test programs apart, and the counter separates folders
        // made within one clock tick of the same process.
        static std::atomic<int> counter{0};
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        return "gk-test-" + std::to_string(::getpid()) + "-" + std::to_string(ticks) + "-" +
               std::to_string(counter++);
    }

    std::filesystem::path _path;
};

// A file that cannot be opened reads as an empty string, so check for existence separately where
// the difference matters.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& bytes) {
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the bytes are handed over before the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace EngineTests
