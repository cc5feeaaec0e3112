#pragma once
// An interface picture: a sprite tinted by a colour (its alpha is the picture's opacity), drawn up
// to its fill amount (a progress ring or bar fills from 0 to 1), and shown or not.
#include <algorithm>
#include <string>

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class Image : public Component {
public:
    static constexpr const char* TypeName = "Image";

    glm::vec4 Colour() const { return _colour; }
    void SetColour(glm::vec4 colour) { _colour = colour; }
    float Alpha() const { return _colour.w; }
    void SetAlpha(float alpha) { _colour.w = alpha; }
    float FillAmount() const { return _fillAmount; }
    /// Kept within 0..1.
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    /// Drawn while shown (and its object active); hiding the image leaves the object's children alone.
    bool Shown() const { return Enabled(); }
    void SetShown(bool shown) { SetEnabled(shown); }
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    void Reflect(Reflector& r) override {
        r.Field("_sprite", _sprite);
        r.Field("_colour", _colour, Range::Fraction());
        r.Field("_fillAmount", _fillAmount, Range::Fraction());
    }

private:
    std::string _sprite;
    glm::vec4 _colour{1.0f, 1.0f, 1.0f, 1.0f};
    float _fillAmount = 1.0f;
};

}  // namespace Engine
