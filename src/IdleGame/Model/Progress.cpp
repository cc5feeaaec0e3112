/*
 * Converts the tutorial's steps and flags to a JSON object and back. Member names, including their
 * odd spellings, are the storage format: renaming one would make existing records read back as 0
 * or false there.
 */
#include "IdleGame/Model/Progress.h"

#include "Engine/Storage/JsonRecord.h"

namespace Brenvik::IdleGame::Model {

using namespace Engine::JsonRecord;

nlohmann::ordered_json Progress::ToDocument() const {
    nlohmann::ordered_json document;
    document["_tutorialLevel"] = _tutorialLevel;
    document["_passedPrisonersCount"] = _passedPrisonersCount;
    document["_isHRBuyed"] = _isHRBuyed;
    document["_isTutorialCompleted"] = _isTutorialCompleted;
    document["_poolLevel"] = _poolLevel;
    document["_arrowLevel"] = _arrowLevel;
    return document;
}

// Unknown members are ignored and missing ones keep their defaults, so a document holding only
// `_poolLevel` 3 yields 3 there and 0 or false elsewhere.
Progress Progress::FromDocument(const nlohmann::ordered_json& document) {
    Progress progress;
    progress._tutorialLevel = ReadInt(document, "_tutorialLevel");
    progress._passedPrisonersCount = ReadInt(document, "_passedPrisonersCount");
    progress._isHRBuyed = ReadBool(document, "_isHRBuyed");
    progress._isTutorialCompleted = ReadBool(document, "_isTutorialCompleted");
    progress._poolLevel = ReadInt(document, "_poolLevel");
    progress._arrowLevel = ReadInt(document, "_arrowLevel");
    return progress;
}

}  // namespace Brenvik::IdleGame::Model
