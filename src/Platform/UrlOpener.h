#pragma once
// Opens a web address in the desktop's browser through its URL opener (xdg-open), started without
// a shell with the address as one argument, and only for an http or https address; anything else is
// refused with a log line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class World;
}

namespace Platform {

/// Whether `address` may go to the URL opener: "http://" or "https://" (either case) followed by a
/// host, at most MaxLength bytes, with no space, control character or byte outside ASCII.
bool IsOpenableWebAddress(std::string_view address);

class UrlOpener {
public:
    static constexpr std::size_t MaxLength = 2048;
    /// Starts a program with these arguments (argv[0] the program); false if it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    explicit UrlOpener(Engine::World& world);

    /// Opens `address` if it is an openable web address; returns whether it was handed over.
    bool Open(std::string_view address);
    /// Tests and other desktops replace how the opener is started.
    void SetLauncher(Launcher launcher) { _launcher = std::move(launcher); }

private:
    Engine::World& _world;
    Launcher _launcher;
};

}  // namespace Platform
