#pragma once
// The base of every presenter that keeps a stored record: it carries the record's key.
#include <string>

#include "Engine/Core/Component.h"

namespace Brenvik::IdleGame {

/// Holds `_guid`, the preference-store key of its presenter's record. Every object needs a key of its
/// own: two objects with one key share, and overwrite, one document.
class GUIDComponent : public Engine::Component {
public:
    static constexpr const char* TypeName = "GUIDComponent";

    void Reflect(Engine::Reflector& r) override { r.Field("_guid", _guid); }
    const std::string& GUID() const { return _guid; }

private:
    std::string _guid;
};

}  // namespace Brenvik::IdleGame
