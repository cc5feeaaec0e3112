/*
 * Stores the player's stats as one nested object and rebuilds a separate record from it, which
 * `Load` copies from only if every member was readable.
 */
#include "IdleGame/Model/PlayerSaves.h"

namespace Brenvik::IdleGame::Model {

nlohmann::ordered_json PlayerSaves::ToDocument() const {
    nlohmann::ordered_json document;
    document["_stats"] = _stats.ToDocument();
    return document;
}

std::unique_ptr<PlayerSaves> PlayerSaves::FromDocument(const nlohmann::ordered_json& document) const {
    auto loaded = std::make_unique<PlayerSaves>(Store(), Guid());
    loaded->_stats = Stats::FromDocument(Engine::JsonRecord::ReadObject(document, "_stats"));
    return loaded;
}

}  // namespace Brenvik::IdleGame::Model
