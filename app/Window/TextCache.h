#pragma once
// Text drawn with SDL_ttf, kept as textures: a label is rendered once (white, so one texture serves
// every colour and opacity through colour and alpha modulation) and reused while it is shown.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "Window/FontLocator.h"

namespace Gaolkeeper {

class TextCache {
public:
    /// A texture of one text, `width` x `height` pixels.
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    /// Frames an unused text is kept before its texture is freed.
    static constexpr std::uint64_t KeepFrames = 120;

    /// TTF_Init must have been called; the cache must go before TTF_Quit and before `renderer`.
    TextCache(SDL_Renderer* renderer, FontFace face);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// `text` (UTF-8) at `pixelSize`, wrapped at `wrapWidth` pixels when that is above 0. Null for
    /// empty text or when the font cannot be opened or the text drawn.
    const Text* Get(const std::string& text, int pixelSize, int wrapWidth = 0);
    /// The width in pixels of `text` on one line at `pixelSize` (0 when it cannot be measured).
    int Width(const std::string& text, int pixelSize);
    /// The font at `pixelSize` (opened on first use), or null.
    TTF_Font* Font(int pixelSize);
    /// Ends a frame: textures and widths unused for `KeepFrames` frames are dropped.
    void EndFrame();
    std::size_t Size() const { return _texts.size(); }

private:
    struct Entry {
        Text text;
        std::uint64_t lastUsed = 0;
    };
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    using Key = std::tuple<std::string, int, int>;

    SDL_Renderer* _renderer;
    FontFace _face;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> _fonts;
    std::map<Key, Entry> _texts;
    struct Measured {
        int width = 0;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::pair<std::string, int>, Measured> _widths;
    std::uint64_t _frame = 0;
};

}  // namespace Gaolkeeper
