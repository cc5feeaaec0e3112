#pragma once
// How a surface looks: a colour and a main texture with its offset (a scrolling belt moves the
// offset). Materials are scene assets; every renderer works on its own copies (MeshRenderer).
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Reflect.h"

namespace Engine {

struct Material {
    /// The asset's name, given by the scene file's asset table.
    std::string name;
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    std::string mainTexture;
    glm::vec2 mainTextureOffset{0.0f, 0.0f};

    void Reflect(Reflector& r) {
        r.Field("colour", colour, Range::Fraction());
        r.Field("mainTexture", mainTexture);
        r.Field("mainTextureOffset", mainTextureOffset, Range::Coordinate());
    }
};

}  // namespace Engine
