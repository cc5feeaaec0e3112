#pragma once
// The base of every stored record: one JSON document under one preference-store key.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Brenvik::IdleGame::Model {

/// Whether `key` holds a document kept aside because it could not be read (`<key>.unreadable`,
/// `<key>.unreadable.2`, ...): raw text, not a record.
inline bool IsUnreadableKey(std::string_view key) {
    constexpr std::string_view Mark = ".unreadable";
    const auto at = key.rfind(Mark);
    if (at == std::string_view::npos) return false;
    const std::string_view rest = key.substr(at + Mark.size());
    if (rest.empty()) return true;
    return rest.size() > 1 && rest[0] == '.' &&
           rest.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

/// A record of type T (the record's own type) stored as one JSON document under its key.
///
/// Each record writes its stored members, named and ordered as its fields; reading ignores members it
/// does not know and leaves missing ones at 0 or false. The key is never part of the document.
template <typename T>
class SavedObject {
public:
    virtual ~SavedObject() = default;
    SavedObject(const SavedObject&) = delete;
    SavedObject& operator=(const SavedObject&) = delete;

    /// Writes the document under the key, replacing any earlier one. The store is not flushed.
    void Save() { _store.SetString(_guid, Engine::JsonRecord::DumpRecord(ToDocument())); }

    /// Reads the document under the key, if there is one, and hands it to `OnLoad`. A document that
    /// cannot be read, or holds a member that does not fit its field (a balance of 99999999999, 12.5
    /// or "12"), leaves the record at its initial values and is moved aside whole (see below).
    void Load() {
        if (!_store.HasKey(_guid)) return;
        const std::string text = _store.GetString(_guid);
        const std::optional<nlohmann::ordered_json> document = Engine::JsonRecord::ParseRecord(text);
        if (!document) {
            KeepUnreadable(text, "not a JSON object");
            return;
        }
        Engine::JsonRecord::FaultCheck check;
        const std::unique_ptr<T> loaded = FromDocument(*document);
        if (check.Failed()) {
            KeepUnreadable(text, check.Fault());
            return;
        }
        OnLoad(*loaded);
    }

protected:
    SavedObject(Engine::PreferenceStore& store, std::string guid) : _store(store), _guid(std::move(guid)) {}

    Engine::PreferenceStore& Store() const { return _store; }
    const std::string& Guid() const { return _guid; }

    /// Copies what this record takes from a freshly read object of its own type.
    virtual void OnLoad(const T& loadedObject) = 0;
    /// The stored members, in stored order.
    virtual nlohmann::ordered_json ToDocument() const = 0;
    /// A fresh object of the record's type holding what `document` (a JSON object) says.
    virtual std::unique_ptr<T> FromDocument(const nlohmann::ordered_json& document) const = 0;

private:
    // The player's progress must not vanish because one document is damaged: the text moves to a
    // key of its own, where it survives the next save of this record, and never onto an earlier one.
    void KeepUnreadable(const std::string& text, const std::string& why) {
        std::string aside = _guid + ".unreadable";
        for (int n = 2; _store.HasKey(aside); ++n) aside = _guid + ".unreadable." + std::to_string(n);
        _store.SetString(aside, text);
        _store.DeleteKey(_guid);
        std::cerr << "warning: saved record \"" << _guid << "\" cannot be read (" << why << "); kept as \""
                  << aside << "\", starting from initial values\n";
    }

    Engine::PreferenceStore& _store;
    const std::string _guid;
};

}  // namespace Brenvik::IdleGame::Model
