/*
 * Wraps the assistants' stats in a one-member document and unwraps them again. The base class
 * calls one half from `Save` and the other from `Load`.
 */
#include "IdleGame/Model/AssistantsSaves.h"

namespace Brenvik::IdleGame::Model {

nlohmann::ordered_json AssistantsSaves::ToDocument() const {
    nlohmann::ordered_json document;
    document["_stats"] = _stats.ToDocument();
    return document;
}

std::unique_ptr<AssistantsSaves> AssistantsSaves::FromDocument(const nlohmann::ordered_json& document) const {
    auto loaded = std::make_unique<AssistantsSaves>(Store(), Guid());
    loaded->_stats = AssistantStats::FromDocument(Engine::JsonRecord::ReadObject(document, "_stats"));
    return loaded;
}

}  // namespace Brenvik::IdleGame::Model
