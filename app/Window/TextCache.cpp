/*
 * Keeps opened fonts, rendered texts and measured widths in maps, so that a repeated request costs
 * only a lookup. Get and Width stamp the entry they use with the current frame number; EndFrame
 * advances that number and drops entries whose stamp is too old, so without it nothing is ever
 * freed before the destructor. Fonts are not aged. A pointer from Get stays valid until EndFrame
 * drops its entry, since a map does not move its elements.
 */
#include "Window/TextCache.h"

#include <algorithm>

namespace Gaolkeeper {

TextCache::TextCache(SDL_Renderer* renderer, FontFace face) : _renderer(renderer), _face(std::move(face)) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : _texts) SDL_DestroyTexture(entry.text.texture);
}

TTF_Font* TextCache::Font(int pixelSize) {
    // Sizes beyond the limits share the font at the nearer one: 2 and 3 both use the font of size
    // 4.
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto it = _fonts.find(pixelSize);
    if (it == _fonts.end()) {
        // A font that fails to open stays null in the map: one failed open per size, not per frame.
        TTF_Font* font = TTF_OpenFontIndex(_face.file.c_str(), pixelSize, _face.index);
        it = _fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, FontCloser>(font)).first;
    }
    return it->second.get();
}

const TextCache::Text* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth) {
    if (text.empty()) return nullptr;
    // Zero and negative widths all mean no wrapping, so they are folded into one key and share a
    // texture.
    Key key{text, pixelSize, std::max(wrapWidth, 0)};
    if (auto it = _texts.find(key); it != _texts.end()) {
        it->second.lastUsed = _frame;
        return it->second.text.texture ? &it->second.text : nullptr;
    }
    Entry entry;
    entry.lastUsed = _frame;
    if (TTF_Font* font = Font(pixelSize)) {
        constexpr SDL_Color White{255, 255, 255, 255};
        SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), White,
                                                                              static_cast<Uint32>(wrapWidth))
                                             : TTF_RenderUTF8_Blended(font, text.c_str(), White);
        if (surface) {
            entry.text = {SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h};
            SDL_FreeSurface(surface);
            if (entry.text.texture) SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Stored even when rendering failed: the null texture is found next time and answered with
    // null, so a failing text is not tried again every frame.
    auto& stored = _texts.emplace(std::move(key), entry).first->second;
    return stored.text.texture ? &stored.text : nullptr;
}

int TextCache::Width(const std::string& text, int pixelSize) {
    auto key = std::make_pair(text, pixelSize);
    auto it = _widths.find(key);
    if (it == _widths.end()) {
        int width = 0;
        if (TTF_Font* font = Font(pixelSize); !font || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0)
            width = 0;
        it = _widths.emplace(std::move(key), Measured{width, _frame}).first;
    }
    it->second.lastUsed = _frame;
    return it->second.width;
}

void TextCache::EndFrame() {
    ++_frame;
    // An entry last used in frame 10 is kept at frame 130, where the difference is 120, and
    // dropped at 131.
    std::erase_if(_widths, [this](auto& item) { return _frame - item.second.lastUsed > KeepFrames; });
    std::erase_if(_texts, [this](auto& item) {
        if (_frame - item.second.lastUsed <= KeepFrames) return false;
        SDL_DestroyTexture(item.second.text.texture);
        return true;
    });
}

}  // namespace Gaolkeeper
