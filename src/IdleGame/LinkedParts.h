#pragma once
// Parts of one station that stand elsewhere in the scene tree, switched on and off with it.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Brenvik::IdleGame {

/// A shop's shelf and pick-up point sit under the containers the stacking assistants read, away
/// from the shop's own object; this keeps them as active as the shop: they come on when the shop
/// is unlocked (or its level opens) and go off with it. It runs before the station's other parts,
/// so those find the linked parts awake.
class LinkedParts : public Engine::Component {
public:
    static constexpr const char* TypeName = "LinkedParts";
    static constexpr int ExecutionOrder = -900;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPartsActive(bool active);

    std::vector<Engine::Ref<Engine::SceneObject>> _parts;
};

}  // namespace Brenvik::IdleGame
