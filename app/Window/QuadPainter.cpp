/*
 * Paints rectangles, radial fills, circles and text given in canvas units, mapping them to screen
 * pixels through a CanvasMap. Axis-aligned rectangles and text take SDL's direct rectangle calls.
 * Other rectangles, partial radial fills and circles become point lists that FillPolygon maps and
 * hands to the shared span filler, while text under a turned map is drawn as two textured
 * triangles. Colours arrive as floats and pass through ToSdl.
 */
#include "Window/QuadPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Gaolkeeper {
namespace {

constexpr float Tau = 6.28318530718f;

SDL_FPoint ToPoint(glm::vec2 p) {
    return {p.x, p.y};
}

// The draw colour and blend mode stay set on the renderer, so they are set anew before a fill;
// opaque colours skip blending.
void UseColour(SDL_Renderer* renderer, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

/// Where the ray from the middle of a box of half extents `half` along `direction` leaves it.
glm::vec2 OnBoxEdge(glm::vec2 half, glm::vec2 direction) {
    // The nearer side decides. For half (2, 1) and a 45 degree direction, tx is about 2.83 and ty
    // about 1.41, giving (1, 1). A direction along an axis gets a huge distance for the side it
    // never reaches.
    float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return direction * std::min(tx, ty);
}

}  // namespace

SDL_Color QuadPainter::ToSdl(glm::vec4 colour) {
    // Clamping comes first because a value above 1 would not fit a byte; 0.5 gives 127.5, which
    // rounds to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(colour.x), byte(colour.y), byte(colour.z), byte(colour.w)};
}

void QuadPainter::FillPolygon(const CanvasMap& map, const glm::vec2* points, int count, glm::vec4 colour) {
    std::vector<glm::vec2> onScreen(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) onScreen[static_cast<std::size_t>(i)] = map(points[i]);
    _filler.Fill(onScreen.data(), count, ToSdl(colour));
}

void QuadPainter::FillRect(const CanvasMap& map, const CanvasRect& rect, glm::vec4 colour) {
    SDL_Color c = ToSdl(colour);
    if (c.a == 0 || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    if (map.AxisAligned()) {
        // Canvas y points up and screen y down, so the top left is at the largest y, and the
        // negated y axis gives a positive height. With axes of 2 and -2, a 10 by 5 rectangle
        // covers 20 by 10 pixels.
        glm::vec2 topLeft = map({rect.min.x, rect.min.y + rect.size.y});
        SDL_FRect r{topLeft.x, topLeft.y, rect.size.x * map.xAxis.x, rect.size.y * -map.yAxis.y};
        UseColour(_renderer, c);
        SDL_RenderFillRectF(_renderer, &r);
        return;
    }
    std::array<glm::vec2, 4> corners{rect.min, rect.min + glm::vec2(rect.size.x, 0), rect.min + rect.size,
                                     rect.min + glm::vec2(0, rect.size.y)};
    FillPolygon(map, corners.data(), 4, colour);
}

void QuadPainter::FillRadial(const CanvasMap& map, const CanvasRect& rect, float amount, glm::vec4 colour) {
    if (amount >= 1.0f) return FillRect(map, rect, colour);
    if (amount <= 0.0f) return;
    constexpr int StepsPerTurn = 48;
    glm::vec2 half = rect.size * 0.5f;
    glm::vec2 centre = rect.Centre();
    // The sweep visits the corners too, so the filled part keeps the rectangle's straight edges.
    std::vector<float> angles;
    // Steps are 7.5 degrees apart, with angle 0 pointing up.
    for (int i = 0; i <= StepsPerTurn; ++i) angles.push_back(Tau * static_cast<float>(i) / StepsPerTurn);
    for (glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(half.x, -half.y),
                             glm::vec2(-half.x, -half.y), glm::vec2(-half.x, half.y)}) {
        // Passing x before y measures the angle clockwise from up, matching the sine and cosine
        // order used for the points.
        float a = std::atan2(corner.x, corner.y);
        // Moves negative angles into 0 to one turn so they sort in sweep order: a square's upper
        // left corner goes from -45 to 315 degrees.
        angles.push_back(a < 0.0f ? a + Tau : a);
    }
    std::sort(angles.begin(), angles.end());
    float end = amount * Tau;
    // The outline starts at the centre. Past half a turn it is no longer convex there, so a fill
    // for convex shapes only would not do.
    std::vector<glm::vec2> points{centre};
    for (float a : angles) {
        if (a >= end) break;
        points.push_back(centre + OnBoxEdge(half, {std::sin(a), std::cos(a)}));
    }
    // Ends exactly at the requested angle instead of the last whole step, so the fill grows
    // smoothly.
    points.push_back(centre + OnBoxEdge(half, {std::sin(end), std::cos(end)}));
    FillPolygon(map, points.data(), static_cast<int>(points.size()), colour);
}

void QuadPainter::FillCircle(const CanvasMap& map, glm::vec2 centre, float radius, glm::vec4 colour,
                             int segments) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < segments; ++i) {
        float a = Tau * static_cast<float>(i) / static_cast<float>(segments);
        // The points lie on the circle itself, so the polygon's sides run slightly inside it.
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    FillPolygon(map, points.data(), segments, colour);
}

void QuadPainter::DrawText(const CanvasMap& map, const std::string& text, glm::vec2 centre, float fontSize,
                           float wrapWidth, glm::vec4 colour) {
    SDL_Color c = ToSdl(colour);
    float scale = map.Scale();
    // Text is rendered at its final pixel size, not stretched: size 24 at scale 1.5 asks for 36.
    // Below 2 pixels nothing is drawn.
    int pixels = static_cast<int>(std::lround(fontSize * scale));
    if (c.a == 0 || pixels < 2 || text.empty()) return;
    // Whether the text wraps is decided in canvas units, at its own size, so that it breaks its
    // lines alike at every scale (small sizes round glyphs wider).
    int size = static_cast<int>(std::lround(fontSize));
    bool wraps = wrapWidth > 0.0f && static_cast<float>(_text.Width(text, size)) > wrapWidth;
    // The wrap width goes over in pixels like the font size, with 0 for text that stays on its own
    // lines.
    const TextCache::Text* drawn = _text.Get(text, pixels, wraps ? static_cast<int>(wrapWidth * scale) : 0);
    if (!drawn) return;
    // The texture's pixels are canvas units times the vertical scale, whatever the map does to x.
    glm::vec2 half = glm::vec2(drawn->width, drawn->height) / scale * 0.5f;
    if (map.AxisAligned()) {
        glm::vec2 topLeft = map(centre + glm::vec2(-half.x, half.y));
        SDL_FRect dst{topLeft.x, topLeft.y, half.x * 2.0f * map.xAxis.x, half.y * 2.0f * -map.yAxis.y};
        // The tint is stored on the cached texture and outlasts this call, so both drawing paths
        // set it before use.
        SDL_SetTextureColorMod(drawn->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(drawn->texture, c.a);
        SDL_RenderCopyF(_renderer, drawn->texture, nullptr, &dst);
        return;
    }
    // Here the colour travels in the vertices, so the texture's own tint goes back to neutral.
    SDL_SetTextureColorMod(drawn->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(drawn->texture, 255);
    std::array<SDL_Vertex, 4> v{
        SDL_Vertex{ToPoint(map(centre + glm::vec2(-half.x, half.y))), c, {0, 0}},
        SDL_Vertex{ToPoint(map(centre + glm::vec2(half.x, half.y))), c, {1, 0}},
        SDL_Vertex{ToPoint(map(centre + glm::vec2(half.x, -half.y))), c, {1, 1}},
        SDL_Vertex{ToPoint(map(centre + glm::vec2(-half.x, -half.y))), c, {0, 1}},
    };
    // Two triangles share the diagonal from the upper left to the lower right corner.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, drawn->texture, v.data(), 4, indices, 6);
}

}  // namespace Gaolkeeper
