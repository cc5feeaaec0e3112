/*
 * Formats scene-file faults as text and suggests a known name for a misspelt one. DidYouMean
 * measures the edit distance from the given name to each candidate and keeps the nearest within a
 * limit.
 */
#include "Engine/SceneFile/SceneFileError.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::string SceneFileError::ToString() const {
    std::string out = file;
    if (line > 0) out.append(":").append(std::to_string(line)).append(":").append(std::to_string(column));
    out.append(": ");
    if (!objectPath.empty()) out.append(objectPath).append(": ");
    if (!field.empty()) out.append(field).append(": ");
    return out.append(message);
}

std::string JoinErrors(const std::vector<SceneFileError>& errors) {
    std::string out;
    for (const auto& e : errors) {
        if (!out.empty()) out += '\n';
        out += e.ToString();
    }
    return out;
}

namespace {

// Edit distance, ignoring case, so "_Capacity" and "_capcity" both find "_capacity".
std::size_t Distance(std::string_view a, std::string_view b) {
    // One row of the edit-distance table is enough: row[j] holds the distance from the part of a
    // read so far to the first j characters of b.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The three choices are dropping a character of a, inserting one of b, or replacing;
            // diagonal is the value row[j - 1] had before this pass overwrote it.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string DidYouMean(std::string_view name, const std::vector<std::string>& known) {
    const std::string* best = nullptr;
    // The limit is exclusive: an 8-character name gives max(2, 2) + 1 = 3, so up to 2 edits pass,
    // and a 12-character name allows 3. On a tie the earlier candidate stays.
    std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 4) + 1;
    for (const auto& candidate : known) {
        std::size_t d = Distance(name, candidate);
        if (d < bestDistance) {
            bestDistance = d;
            best = &candidate;
        }
    }
    if (!best) return {};
    std::string hint = " (did you mean '";
    hint.append(*best).append("'?)");
    return hint;
}

}  // namespace Engine
