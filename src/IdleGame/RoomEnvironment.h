#pragma once
// A room's furniture and decoration, which pops in when the room is bought, and the room's arrow.
// The game's own class (no namespace), kept beside the map levels that pop it in.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class RoomEnvironment : public Engine::Component {
public:
    static constexpr const char* TypeName = "RoomEnvironment";

    void Reflect(Engine::Reflector& r) override;

    /// Pops the decoration in (see PopIn.h).
    void EnableEnvironment();
    /// Shows or hides the room's arrow.
    void ChahgeActiveArrow(bool value);

private:
    Engine::Ref<Engine::SceneNode> _environment;
    Engine::Ref<Engine::SceneNode> _arrow;
    glm::vec3 _scaleTarget{1.2f};
    glm::vec3 _defaultBuyZoneScale{1.0f};
    float _durationAnimation = 0.5f;
};
