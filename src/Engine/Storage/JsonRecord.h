#pragma once
// Saved records as JSON documents, one document per preference entry. Documents are
// nlohmann::ordered_json, so members stay in the order the record writes them.
//
// Reading is forgiving, because a document may come from an older or newer game or from a damaged
// file: a member that is missing, null or of the wrong type reads as 0, false, "" or an empty object,
// and members nobody asks for are ignored. Nothing here throws on bad input. A member that is there
// but does not fit its field (a balance of 99999999999, 12.5 or "12") is not passed over in silence
// where a FaultCheck is open: SavedObject opens one, so such a record is kept aside whole.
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

/// While one is open on this thread, every Read… below that meets a member present but of the wrong
/// type or beyond its field's range records it here (the first one counts) instead of reading it as
/// 0 unnoticed. Checks nest; the innermost one hears of the faults.
class FaultCheck {
public:
    FaultCheck() : _outer(Current()) { Current() = this; }
    ~FaultCheck() { Current() = _outer; }
    FaultCheck(const FaultCheck&) = delete;
    FaultCheck& operator=(const FaultCheck&) = delete;

    bool Failed() const { return !_fault.empty(); }
    /// `member "_value" holds 99999999999, not a whole number from -2147483648 to 2147483647`.
    const std::string& Fault() const { return _fault; }

    /// Tells the open check, if any, that `member` holds `value`, which is not `expected`.
    static void Report(std::string_view member, const ordered_json& value, std::string_view expected) {
        FaultCheck* check = Current();
        if (check == nullptr || check->Failed()) return;
        check->_fault =
            "member \"" + std::string(member) + "\" holds " + Shown(value) + ", not " + std::string(expected);
    }

private:
    /// A short text for `value`. Containers are named, not printed: a damaged save may nest them
    /// deeper than printing them could recurse.
    static std::string Shown(const ordered_json& value) {
        if (value.is_array()) return "an array";
        if (value.is_object()) return "an object";
        std::string shown = value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        return shown.size() > 40 ? shown.substr(0, 40) + "..." : shown;
    }

    static FaultCheck*& Current() {
        thread_local FaultCheck* current = nullptr;
        return current;
    }

    FaultCheck* _outer;
    std::string _fault;
};

namespace Detail {
/// The member, or null when it is missing or null: a float that was not a number is stored as null.
inline const ordered_json* Find(const ordered_json& doc, std::string_view member) {
    if (!doc.is_object()) return nullptr;
    const auto found = doc.find(member);
    return found == doc.end() || found->is_null() ? nullptr : &*found;
}

/// `fallback`, after telling the open check that `member` does not fit.
template <typename T>
T Misfit(std::string_view member, const ordered_json& value, std::string_view expected, T fallback) {
    FaultCheck::Report(member, value, expected);
    return fallback;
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
    constexpr std::string_view Expected = "a whole number from -2147483648 to 2147483647";
    const ordered_json* value = Detail::Find(doc, member);
    if (value == nullptr) return 0;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(Max)) return static_cast<int>(number);
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= Min && number <= Max) return static_cast<int>(number);
    } else if (value->is_number()) {
        const auto number = value->get<double>();
        if (number == std::trunc(number) && number >= Min && number <= Max) return static_cast<int>(number);
    }
    return Detail::Misfit(member, *value, Expected, 0);
}

/// A number member, integer or not; a number beyond the range of float reads 0.
inline float ReadFloat(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    if (value == nullptr) return 0.0f;
    if (value->is_number()) {
        const auto number = value->get<double>();
        if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    }
    return Detail::Misfit(member, *value, "a number within the range of float", 0.0f);
}

/// A flag member; only JSON true reads true.
inline bool ReadBool(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    if (value == nullptr) return false;
    return value->is_boolean() ? value->get<bool>() : Detail::Misfit(member, *value, "true or false", false);
}

inline std::string ReadString(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    if (value == nullptr) return {};
    return value->is_string() ? value->get<std::string>()
                              : Detail::Misfit(member, *value, "a string", std::string());
}

/// A nested record; an empty object when missing or not an object, so reading on from it gives the
/// initial values.
inline ordered_json ReadObject(const ordered_json& doc, std::string_view member) {
    const ordered_json* value = Detail::Find(doc, member);
    if (value == nullptr) return ordered_json::object();
    return value->is_object() ? *value : Detail::Misfit(member, *value, "an object", ordered_json::object());
}

}  // namespace Engine::JsonRecord
