#pragma once
// Text drawn in the world at its node (a number over a figure), facing wherever its node faces.
#include <string>

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class TextLabel : public Component {
public:
    static constexpr const char* TypeName = "TextLabel";

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    glm::vec4 Colour() const { return _colour; }
    void SetColour(glm::vec4 colour) { _colour = colour; }
    /// Height of a line of text in world units.
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }

    void Reflect(Reflector& r) override {
        r.Field("_text", _text);
        r.Field("_colour", _colour, Range::Fraction());
        r.Field("_height", _height, Range::Size());
    }

private:
    std::string _text;
    glm::vec4 _colour{1.0f, 1.0f, 1.0f, 1.0f};
    float _height = 0.3f;
};

}  // namespace Engine
