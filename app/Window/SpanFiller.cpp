#include "Window/SpanFiller.h"

#include <algorithm>
#include <cmath>

namespace Gaolkeeper {

void SpanFiller::Begin() {
    SDL_GetRendererOutputSize(_renderer, &_width, &_height);
}

void SpanFiller::Fill(const glm::vec2* points, int count, SDL_Color colour) {
    if (count < 3 || colour.a == 0) return;
    // Each edge from its upper end: the same edge of a neighbouring face gives the same x.
    _edges.clear();
    float top = points[0].y, bottom = points[0].y;
    for (int i = 0; i < count; ++i) {
        glm::vec2 a = points[i], b = points[(i + 1) % count];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        if (a.y == b.y) continue;  // a flat edge holds no pixel centre's row
        if (a.y > b.y) std::swap(a, b);
        _edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
    }
    // Rows whose pixel centres lie within the polygon's height, clipped to the screen.
    int first = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    int last = std::min(_height, static_cast<int>(std::ceil(bottom - 0.5f)));
    _spans.clear();
    for (int y = first; y < last; ++y) {
        float centre = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (const Edge& e : _edges) {
            if (centre < e.top || centre >= e.bottom) continue;
            float x = e.x + (centre - e.top) * e.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        int x1 = std::min(_width, static_cast<int>(std::ceil(right - 0.5f)));
        if (x1 > x0) _spans.push_back({x0, y, x1 - x0, 1});
    }
    if (_spans.empty()) return;
    SDL_SetRenderDrawBlendMode(_renderer, colour.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(_renderer, _spans.data(), static_cast<int>(_spans.size()));
}

}  // namespace Gaolkeeper
