/*
 * Turns the assistants' stats into a JSON object and back, using the same five member names in
 * both directions. A name changed on one side only would make that value read back as 0.
 */
#include "IdleGame/Model/AssistantStats.h"

#include "Engine/Storage/JsonRecord.h"

namespace Brenvik::IdleGame::Model {

using namespace Engine::JsonRecord;

nlohmann::ordered_json AssistantStats::ToDocument() const {
    nlohmann::ordered_json document;
    document["_speed"] = Engine::JsonRecord::FloatNumber(_speed);
    document["_capacity"] = _capacity;
    document["_capacityLevel"] = _capacityLevel;
    document["_speedLevel"] = _speedLevel;
    document["_count"] = _count;
    return document;
}

// Starts from a default object, so a member missing from the document stays at its initial 0.
AssistantStats AssistantStats::FromDocument(const nlohmann::ordered_json& document) {
    AssistantStats stats;
    stats._speed = ReadFloat(document, "_speed");
    stats._capacity = ReadInt(document, "_capacity");
    stats._capacityLevel = ReadInt(document, "_capacityLevel");
    stats._speedLevel = ReadInt(document, "_speedLevel");
    stats._count = ReadInt(document, "_count");
    return stats;
}

}  // namespace Brenvik::IdleGame::Model
