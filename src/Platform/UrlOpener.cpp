#include "Platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "Engine/Core/World.h"
#include "Platform/DebugLog.h"

extern char** environ;

namespace Platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char got) {
               return std::tolower(static_cast<unsigned char>(got)) == static_cast<unsigned char>(wanted);
           });
}

/// xdg-open, run directly (no shell reads the address); its exit is collected off the main thread
/// so a slow browser start never holds a frame and leaves no zombie behind.
bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool IsOpenableWebAddress(std::string_view address) {
    if (address.size() > UrlOpener::MaxLength) return false;
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    const auto hostEnd = rest.find_first_of("/?#");
    const auto host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '@' || host.front() == ':') return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7f;
    });
}

UrlOpener::UrlOpener(Engine::World& world) : _world(world), _launcher(SpawnDetached) {}

bool UrlOpener::Open(std::string_view address) {
    auto& log = _world.Service<DebugLog>();
    if (!IsOpenableWebAddress(address)) {
        // The address comes from a scene setting: it is not repeated, it may hold anything.
        log.Write("url opener: refused an address that is not an http or https web address (" +
                  std::to_string(address.size()) + " bytes)");
        return false;
    }
    if (!_launcher({"xdg-open", std::string(address)})) {
        log.Error("url opener: xdg-open could not be started");
        return false;
    }
    log.Write("url opener: opening " + std::string(address));
    return true;
}

}  // namespace Platform
