#pragma once
// The kinds of second-map prisoner; nothing behaves differently by kind.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Reflect.h"

enum class PrisonerType { Default = 0, Inflated = 1 };

template <>
struct Engine::EnumNames<PrisonerType> {
    static std::vector<std::pair<std::string, int>> Get() { return {{"Default", 0}, {"Inflated", 1}}; }
};
