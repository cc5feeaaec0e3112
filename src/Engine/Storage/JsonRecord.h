#pragma once
// Saved records as JSON documents, one document per preference entry. Documents are
// nlohmann::ordered_json, so members stay in the order the record writes them.
//
// Reading is forgiving, because a document may come from an older or newer game or from a damaged
// file: a member that is missing, null or of the wrong type reads as 0, false, "" or an empty object,
// and members nobody asks for are ignored. Nothing here throws on bad input.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine::JsonRecord {

using nlohmann::ordered_json;

namespace Detail {
inline const ordered_json* Find(const ordered_json& doc, std::string_view member) {
    if (!doc.is_object()) return nullptr;
    const auto found = doc.find(member);
    return found == doc.end() ? nullptr : &*found;
}
}  // namespace Detail

/// The document in `text` when it is a JSON object; nullopt when the text is malformed or holds
/// another kind of value.
inline std::optional<ordered_json> ParseRecord(std::string_view text) {
    auto doc = ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;  // a malformed text parses as "discarded", not an object
    return doc;
}

/// The text stored for `doc`: compact, members in order. Bytes that are not valid UTF-8 become U+FFFD
/// instead of throwing.
inline std::string DumpRecord(const ordered_json& doc) {
    return doc.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

/// The JSON number for a float member: the shortest decimal that reads back as the same float, so
/// 0.7f is stored as 0.7 and not as the double nearest to it (0.699999988079071).
inline double FloatNumber(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return value;
    double number = value;
    std::from_chars(text, end, number);
    return number;
}

/// An integer member. A JSON number with a fractional part or outside the range of int is not an int
/// and reads 0; 3.0 reads 3, since JSON does not tell it from 3.
inline int ReadInt(const ordered_json& doc, std::string_view member) {
    constexpr auto Min = std::numeric_limits<int>::min();
    constexpr auto Max = std::numeric_limits<int>::max();
    const ordered_json* value = Detail::Find(doc, member);
    if (value == nullptr || !value->is_number()) return 0;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(Max) ? static_cast<int>(number) : 0;
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        return number >= Min && number <= Max ? static_cast<int>(number) : 0;
    }
    const auto number = value->get<double>();
    return number == std::trunc(number) && number >= Min && number <= Max ? static_cast<int>(number) : 0;
}

/// A number member, integer or not; a number beyond the range of float reads 0.
inline float ReadFloat(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    if (value == nullptr || !value->is_number()) return 0.0f;
    const auto number = value->get<double>();
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
}

/// A flag member; only JSON true reads true.
inline bool ReadBool(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

inline std::string ReadString(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

/// A nested record; an empty object when missing or not an object, so reading on from it gives the
/// initial values.
inline ordered_json ReadObject(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    return value != nullptr && value->is_object() ? *value : ordered_json::object();
}

}  // namespace Engine::JsonRecord
