/*
 * Parses scene text and offers the checks and wording that the other readers build their messages
 * from. A counting iterator feeds the parser and a callback watches its events; both share one
 * byte count, which is how a repeated key or an oversized number gets its line and column. Syntax
 * errors and numbers too large for a double come back as entries in the result instead of
 * exceptions. The check functions return an empty string for a good value, and callers rely on
 * that convention.
 */
#include "Engine/SceneFile/detail/SceneJson.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Engine {

namespace {

// Walks the text for the parser and remembers how far it has read, so that events of the parse
// (a duplicate key) can be placed in the text.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The parser works on its own copies of the iterator, so the count lives outside and is
    // reached through a pointer. The counter must outlive the parse.
    CountingIterator(const char* at, const char* base, std::size_t* read)
        : _at(at), _base(base), _read(read) {}
    reference operator*() const { return *_at; }
    CountingIterator& operator++() {
        // The count is the distance from the start of the text, so after any step it equals the
        // number of bytes consumed.
        ++_at;
        *_read = static_cast<std::size_t>(_at - _base);
        return *this;
    }
    // Goes through the prefix form so that the count is kept here as well.
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return _at == other._at; }

private:
    const char* _at;
    const char* _base;
    std::size_t* _read;
};

// nlohmann's message starts "[json.exception.parse_error.101] parse error at line 3, column 5: ";
// the place is given separately, so keep what follows.
std::string SyntaxMessage(const std::string& what) {
    auto column = what.find("column ");
    auto colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    if (colon != std::string::npos) return what.substr(colon + 2);
    auto bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {  // UTF-8 continuation bytes belong to the character before
            ++column;
        }
    }
    return {line, column};
}

// A repeated key adds an error but leaves `valid` true, so callers must look at both. After a
// syntax error the document stays null.
SceneJson ParseSceneJson(std::string_view text, const std::string& file) {
    SceneJson result;
    std::size_t read = 0;
    std::vector<std::vector<std::string>> openKeys;  // the keys seen so far in each open object
    auto callback = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        // Works as a stack: a nested object gets its own list, so it may use a key that the object
        // around it has too.
        if (event == Event::object_start) {
            openKeys.emplace_back();
        } else if (event == Event::object_end) {
            if (!openKeys.empty()) openKeys.pop_back();
        } else if (event == Event::key && !openKeys.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            auto& keys = openKeys.back();
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
                // The parser has just read the key's closing quote.
                std::size_t start = read >= key.size() + 2 ? read - key.size() - 2 : 0;
                // The count stands just past the closing quote. For the key "name" with 10 bytes
                // read, 10 - 4 - 2 = 4 is the offset of its opening quote.
                auto [line, column] = LineAndColumn(text, start);
                result.errors.push_back(
                    {file, "", "", "the key \"" + key + "\" is written twice in one object", line, column});
            } else {
                keys.push_back(key);
            }
        }
        // Returning false would make the parser drop the value from the document.
        return true;
    };
    const char* base = text.data();
    try {
        result.document = nlohmann::json::parse(CountingIterator(base, base, &read),
                                                CountingIterator(base + text.size(), base, &read), callback);
        result.valid = true;
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and points at the last character read, the one that did not fit.
        std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        auto [line, column] = LineAndColumn(text, at);
        result.errors.push_back({file, "", "", SyntaxMessage(e.what()), line, column});
    } catch (const nlohmann::json::out_of_range& e) {
        // A number no double holds (1e999): the parser has read one character past it.
        std::size_t at = std::min(read > 0 ? read - 1 : 0, text.size());
        // Steps back to the first character of the number, so 1e999 is reported where its 1
        // stands.
        while (at > 0 && std::string_view("0123456789+-.eE").find(text[at - 1]) != std::string_view::npos)
            --at;
        auto [line, column] = LineAndColumn(text, at);
        result.errors.push_back({file, "", "", SyntaxMessage(e.what()), line, column});
    }
    return result;
}

std::string DescribeJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::string: {
            std::string text = value.dump();
            // The limit counts the quotes that dump adds. Keeping 36 bytes and adding the dots and
            // a closing quote gives 40 again.
            if (text.size() > 40) text = text.substr(0, 36) + "...\"";
            return "a string (" + text + ")";
        }
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "the number " + value.dump();
        case nlohmann::json::value_t::array:
            return "an array of " + std::to_string(value.size());
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "a value of another kind";
    }
}

std::string Expected(std::string_view what, const nlohmann::json& value) {
    return "expected " + std::string(what) + ", got " + DescribeJson(value);
}

bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    // All entries are tested before the first is written, which is what leaves `out` untouched on
    // failure. A number such as 1e39 fits a double but no float, and is refused here.
    for (const auto& n : value)
        if (!n.is_number() || !CheckNumber(n, std::numeric_limits<float>::max(), std::nullopt).empty())
            return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = value[i].get<float>();
    return true;
}

}  // namespace Engine

namespace Engine {

// The comparison is made as a double, before any narrowing, so callers can convert to the smaller
// type after an empty result. The size limit comes first and holds even when no range is given.
std::string CheckNumber(const nlohmann::json& value, double most, const std::optional<Range>& range,
                        std::string_view component) {
    if (!value.is_number()) return Expected("a number", value);
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::abs(d) > most) return "the number " + value.dump() + " is out of range";
    if (!range || range->Contains(d)) return {};
    std::string which = component.empty() ? "" : " (" + std::string(component) + ")";
    return "the value " + value.dump() + which + " is out of range " + range->ToString();
}

// Reports the first bad number and then stops. `value` must be an array, since indexing another
// kind of JSON value throws. Entries past the fourth have no name and are not checked.
std::string CheckNumbers(const nlohmann::json& value, const Range& range) {
    static constexpr const char* names[] = {"x", "y", "z", "w"};
    for (std::size_t i = 0; i < value.size() && i < 4; ++i)
        if (std::string fault = CheckNumber(value[i], std::numeric_limits<float>::max(), range, names[i]);
            !fault.empty())
            return fault;
    return {};
}

}  // namespace Engine
