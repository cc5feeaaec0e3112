#pragma once
// A printing machine: it appears with the building animation, and its belt texture scrolls while
// its item creator produces.
#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Visual/MeshRenderer.h"
#include "Game/Prisoners/Construction.h"
#include "IdleGame/ItemCreator.h"

/// Each frame while the creator's stack is not full, the main texture of the renderer's fourth
/// material (the belt) moves by `_conveerSpeed` along v.
class Printer : public Construction {
public:
    static constexpr const char* TypeName = "Printer";
    /// The belt's material among the renderer's materials.
    static constexpr std::size_t BeltMaterial = 3;

    void Reflect(Engine::Reflector& r) override;
    void Start() override { _vector2Speed = {0.0f, _conveerSpeed}; }
    void Update() override;

private:
    Engine::Ref<Brenvik::IdleGame::ItemCreator> _itemCreator;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    float _conveerSpeed = 0.005f;
    glm::vec2 _vector2Speed{0.0f};
};
