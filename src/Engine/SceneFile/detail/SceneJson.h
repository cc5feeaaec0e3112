#pragma once
// Reads the JSON text of a scene file. A syntax error is reported with its line and column; a key
// written twice in one object is reported too, where a plain parse would keep the last silently.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/SceneFile/SceneFileError.h"

namespace Engine {

struct SceneJson {
    /// False when the text is not JSON (the syntax error is among `errors`).
    bool valid = false;
    nlohmann::json document;
    std::vector<SceneFileError> errors;
};

/// Parses `text`; `file` names it in the errors.
SceneJson ParseSceneJson(std::string_view text, const std::string& file);

/// The 1-based line and column (counted in characters, not bytes) of the byte at `offset`.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset);

/// A JSON value described for a message: "a string ("five")", "an array of 2", "null".
std::string DescribeJson(const nlohmann::json& value);
/// "expected <what>, got <the value described>".
std::string Expected(std::string_view what, const nlohmann::json& value);
/// Reads an array of exactly `count` numbers into `out`; false, and `out` untouched, otherwise.
bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count);

}  // namespace Engine
