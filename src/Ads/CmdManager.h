#pragma once
// Runs one command of a native message: "key", or "key:value:value...". The key picks an executor
// from the game's table; a key without one is ignored. The game defines no command, so its table
// is empty and every command is ignored.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Ads/ICmdExecutor.h"

namespace Engine {
class World;
}

class CmdManager {
public:
    CmdManager() = delete;

    using ExecutorTable = std::map<std::string, std::unique_ptr<ICmdExecutor>, std::less<>>;
    static constexpr std::string_view Separator = ":";
    /// A longer command is no command of the game: it is dropped before it is looked up.
    static constexpr std::size_t MaxCommandLength = 4096;

    /// The game's executors, collected once.
    static const ExecutorTable& Executors();
    /// Runs `token` with the game's executors.
    static void Execute(Engine::World& world, std::string_view token);
    /// Runs `token` with `executors`; an executor's error is written to the error log and goes no
    /// further.
    static void Execute(Engine::World& world, std::string_view token, const ExecutorTable& executors);
};
