#pragma once
// Reads the JSON text of a scene file. A syntax error is reported with its line and column; a key
// written twice in one object is reported too, where a plain parse would keep the last silently.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Range.h"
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
/// Reads an array of exactly `count` numbers that a float holds into `out`; false, and `out`
/// untouched, otherwise.
bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count);
/// Empty when `value` is a number no larger in size than `most` (the largest its type holds) and
/// inside `range`, else what is wrong: "the value -1 (y) is out of range [0, 10]", where
/// `component` names a part of a vector.
std::string CheckNumber(const nlohmann::json& value, double most, const std::optional<Range>& range,
                        std::string_view component = {});
/// The same for each number of an array (read by ReadFloats), its parts named x, y, z, w.
std::string CheckNumbers(const nlohmann::json& value, const Range& range);

}  // namespace Engine
