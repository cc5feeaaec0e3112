/*
 * Maps the player's stats to a JSON object and back, member by member, with the same names on both
 * sides. A new field needs a line in each method, or it is lost between runs.
 */
#include "IdleGame/Model/Stats.h"

#include "Engine/Storage/JsonRecord.h"

namespace Brenvik::IdleGame::Model {

using namespace Engine::JsonRecord;

// An `ordered_json` keeps insertion order, so the order of these assignments is the order in the
// stored text.
nlohmann::ordered_json Stats::ToDocument() const {
    nlohmann::ordered_json document;
    document["_speed"] = Engine::JsonRecord::FloatNumber(_speed);
    document["_capacity"] = _capacity;
    document["_areaMask"] = _areaMask;
    document["_currentLevel"] = _currentLevel;
    document["_capacityLevel"] = _capacityLevel;
    document["_speedLevel"] = _speedLevel;
    document["_isTutorialCompleted"] = _isTutorialCompleted;
    return document;
}

// Values are taken as stored, without range limits.
Stats Stats::FromDocument(const nlohmann::ordered_json& document) {
    Stats stats;
    stats._speed = ReadFloat(document, "_speed");
    stats._capacity = ReadInt(document, "_capacity");
    stats._areaMask = ReadInt(document, "_areaMask");
    stats._currentLevel = ReadInt(document, "_currentLevel");
    stats._capacityLevel = ReadInt(document, "_capacityLevel");
    stats._speedLevel = ReadInt(document, "_speedLevel");
    stats._isTutorialCompleted = ReadBool(document, "_isTutorialCompleted");
    return stats;
}

}  // namespace Brenvik::IdleGame::Model
