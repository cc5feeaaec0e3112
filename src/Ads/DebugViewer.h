#pragma once
// A debug label over a prisoner: its number in the first text field below it, and the first image
// below it coloured for the prisoner's state (card, clothes, food). The image starts opaque black.
#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Image;
class TextField;
}  // namespace Engine

class DebugViewer : public Engine::Component {
public:
    static constexpr const char* TypeName = "DebugViewer";

    void SetID(int id);
    void SetCardState();
    void SetClothState();
    void SetFoodState();

    void Reflect(Engine::Reflector& r) override {
        r.Field("_cardState", _cardState, Engine::Range::Fraction());
        r.Field("_clothState", _clothState, Engine::Range::Fraction());
        r.Field("_foodState", _foodState, Engine::Range::Fraction());
    }
    void Awake() override;

private:
    void Colour(glm::vec4 colour);

    glm::vec4 _cardState{0.2f, 0.5f, 1.0f, 1.0f};
    glm::vec4 _clothState{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _foodState{1.0f, 0.6f, 0.1f, 1.0f};
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::TextField> _text;
};
