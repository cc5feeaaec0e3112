#pragma once
// The mark of an assistant's body.
#include "Engine/Core/Component.h"

namespace Brenvik::IdleGame {

/// Carried by every assistant's body; triggers recognise assistants by it, as they recognise the
/// player by PlayerCollision. It has no data.
class AssistantCollision final : public Engine::Component {
public:
    static constexpr const char* TypeName = "AssistantCollision";
};

}  // namespace Brenvik::IdleGame
