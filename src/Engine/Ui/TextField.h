#pragma once
// A line (or block) of interface text: what it says, its colour and its font size.
#include <string>

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class TextField : public Component {
public:
    static constexpr const char* TypeName = "TextField";

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    glm::vec4 Colour() const { return _colour; }
    void SetColour(glm::vec4 colour) { _colour = colour; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

    void Reflect(Reflector& r) override {
        r.Field("_text", _text);
        r.Field("_colour", _colour, Range::Fraction());
        r.Field("_fontSize", _fontSize, Range::Size(1000));
    }

private:
    std::string _text;
    glm::vec4 _colour{1.0f, 1.0f, 1.0f, 1.0f};
    float _fontSize = 36.0f;
};

}  // namespace Engine
