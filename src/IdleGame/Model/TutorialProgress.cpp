/*
 * Wraps the record's single Progress in one "_progress" object when saving and unwraps it into a
 * new instance when loading; that instance gets the same store and guid as this one.
 */
#include "IdleGame/Model/TutorialProgress.h"

namespace Brenvik::IdleGame::Model {

nlohmann::ordered_json TutorialProgress::ToDocument() const {
    nlohmann::ordered_json document;
    document["_progress"] = _progress.ToDocument();
    return document;
}

std::unique_ptr<TutorialProgress> TutorialProgress::FromDocument(
    const nlohmann::ordered_json& document) const {
    auto loaded = std::make_unique<TutorialProgress>(Store(), Guid());
    loaded->_progress = Progress::FromDocument(Engine::JsonRecord::ReadObject(document, "_progress"));
    return loaded;
}

}  // namespace Brenvik::IdleGame::Model
