#pragma once
// Fills convex polygons given in screen pixels as rows of horizontal spans (SDL_RenderFillRects).
// On the software renderer a span is a plain memory fill, several times faster than its triangle
// rasteriser on the large faces (floors, walls) that cover most of a frame. A pixel is filled when
// its centre lies inside, and an edge shared by two faces is computed alike for both, so faces
// that meet leave neither gaps nor double-filled pixels.
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace Gaolkeeper {

class SpanFiller {
public:
    explicit SpanFiller(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// Takes the renderer's output size for clipping; call once per frame before filling.
    void Begin();
    /// Fills the convex polygon `points` (either winding) in `colour`, blended when not opaque.
    void Fill(const glm::vec2* points, int count, SDL_Color colour);

private:
    /// An edge that is not flat: its upper and lower y, its x at the top and its dx/dy.
    struct Edge {
        float top, bottom, x, slope;
    };

    SDL_Renderer* _renderer;
    std::vector<Edge> _edges;
    int _width = 0;
    int _height = 0;
    std::vector<SDL_Rect> _spans;
};

}  // namespace Gaolkeeper
