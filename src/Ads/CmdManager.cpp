/*
 * Splits one command at its colons, looks up the first piece as the key and hands the rest to the
 * executor found. Failures of an executor end here with a log line, so the caller can go on to its
 * next command.
 */
#include "Ads/CmdManager.h"

#include <exception>
#include <vector>

#include "Engine/Core/World.h"
#include "Platform/DebugLog.h"

const CmdManager::ExecutorTable& CmdManager::Executors() {
    static const ExecutorTable executors;
    return executors;
}

void CmdManager::Execute(Engine::World& world, std::string_view token) {
    Execute(world, token, Executors());
}

void CmdManager::Execute(Engine::World& world, std::string_view token, const ExecutorTable& executors) {
    if (token.size() > MaxCommandLength) return;
    const auto keyEnd = token.find(Separator);
    const auto key = token.substr(0, keyEnd);
    auto it = executors.find(key);
    if (it == executors.end()) return;
    std::vector<std::string> values;
    // "k" passes no values, "k:" passes one empty value, and "k:a::b" passes "a", "" and "b".
    if (keyEnd != std::string_view::npos) {
        auto rest = token.substr(keyEnd + Separator.size());
        for (;;) {
            const auto end = rest.find(Separator);
            values.emplace_back(rest.substr(0, end));
            if (end == std::string_view::npos) break;
            rest = rest.substr(end + Separator.size());
        }
    }
    // The second handler matters too: AutoAdSettings::Receiver catches only std::exception, so
    // anything else thrown would pass through it.
    try {
        it->second->Execute(values);
    } catch (const std::exception& e) {
        world.Service<Platform::DebugLog>().Error("command " + it->first + " failed: " + e.what());
    } catch (...) {
        world.Service<Platform::DebugLog>().Error("command " + it->first + " failed");
    }
}
