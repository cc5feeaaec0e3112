#pragma once
// Whether a drawn pixel shows a material's colour: the renderer shades each face by its facing, so
// a face of colour c is drawn as k * c for some light level k between the ambient light and 1.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <glm/vec4.hpp>

#include "PngImage.h"
#include "Window/SceneRenderer.h"

namespace GaolkeeperTest {

inline bool ShowsColour(Rgba pixel, glm::vec4 colour, int tolerance = 14) {
    float c[3] = {colour.x * 255.0f, colour.y * 255.0f, colour.z * 255.0f};
    int p[3] = {pixel.r, pixel.g, pixel.b};
    float brightest = std::max({c[0], c[1], c[2]});
    if (brightest < 1.0f) return std::max({p[0], p[1], p[2]}) <= tolerance;
    int k = std::distance(c, std::max_element(c, c + 3));
    float light = static_cast<float>(p[k]) / c[k];
    if (light < Gaolkeeper::SceneRenderer::Ambient - 0.05f || light > 1.05f) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<float>(p[i]) - light * c[i]) > static_cast<float>(tolerance)) return false;
    return true;
}

inline std::string Describe(Rgba p) {
    std::ostringstream s;
    s << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
    return s.str();
}

}  // namespace GaolkeeperTest
