/*
 * Passes each line to the sink, if one is set, and then stores it, dropping the oldest once
 * KeptLines is exceeded.
 */
#include "Platform/DebugLog.h"

#include <iostream>

namespace Platform {

DebugLog::DebugLog() : _sink([](std::string_view line) { std::cerr << line << '\n'; }) {}

void DebugLog::Write(std::string_view line) {
    Keep(std::string(line));
}

void DebugLog::Error(std::string_view line) {
    Keep("error: " + std::string(line));
}

void DebugLog::Keep(std::string line) {
    // Runs before the move below empties the line.
    if (_sink) _sink(line);
    _lines.push_back(std::move(line));
    if (_lines.size() > KeptLines) _lines.pop_front();
}

}  // namespace Platform
