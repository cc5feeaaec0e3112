#pragma once
// Draws flat rectangles, pie-shaped fills and text onto an SDL_Renderer through a CanvasMap: plain
// screen rectangles and copies where the map is axis-aligned, textured triangles where it is not.
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Window/CanvasMap.h"
#include "Window/SpanFiller.h"
#include "Window/TextCache.h"

namespace Gaolkeeper {

class QuadPainter {
public:
    QuadPainter(SDL_Renderer* renderer, SpanFiller& filler, TextCache& text)
        : _renderer(renderer), _filler(filler), _text(text) {}

    /// Fills `rect` with `colour` (0..1, alpha included).
    void FillRect(const CanvasMap& map, const CanvasRect& rect, glm::vec4 colour);
    /// Fills the part `amount` (0..1) of `rect` swept clockwise from twelve o'clock about its centre,
    /// as a progress ring fills.
    void FillRadial(const CanvasMap& map, const CanvasRect& rect, float amount, glm::vec4 colour);
    /// Draws `text` centred on `centre`, its lines `fontSize` units high, wrapped at `wrapWidth`
    /// units when that is above 0 and the text is wider.
    void DrawText(const CanvasMap& map, const std::string& text, glm::vec2 centre, float fontSize,
                  float wrapWidth, glm::vec4 colour);
    /// Fills a circle (a polygon of `segments` sides) of `radius` units about `centre`.
    void FillCircle(const CanvasMap& map, glm::vec2 centre, float radius, glm::vec4 colour,
                    int segments = 32);

    static SDL_Color ToSdl(glm::vec4 colour);

private:
    void FillPolygon(const CanvasMap& map, const glm::vec2* points, int count, glm::vec4 colour);

    SDL_Renderer* _renderer;
    SpanFiller& _filler;
    TextCache& _text;
};

}  // namespace Gaolkeeper
