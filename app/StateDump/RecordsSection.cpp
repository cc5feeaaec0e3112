// "records": every entry of the saved-progress store, key by key, each document as JSON.
#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json RecordsSection(const Context& context) {
    nlohmann::ordered_json records = nlohmann::ordered_json::object();
    // Both stores the game runs on keep their entries in memory (the file store writes behind).
    const auto* store = dynamic_cast<const Engine::MemoryPreferenceStore*>(&context.prefs);
    if (!store) return records;
    for (const auto& [key, text] : store->Entries()) {
        // A value that is not a JSON object (a damaged document kept aside) is shown as its text.
        if (auto document = Engine::JsonRecord::ParseRecord(text))
            records[key] = std::move(*document);
        else
            records[key] = text;
    }
    return records;
}

}  // namespace Gaolkeeper::StateDump
