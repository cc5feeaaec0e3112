/*
 * Starts SDL and then SDL_ttf, noting each success in a flag, so that the destructor stops only
 * what came up, in reverse order, even when the constructor returned halfway.
 */
#include "Window/SdlLibrary.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_ttf.h>

namespace Gaolkeeper {

SdlLibrary::SdlLibrary(bool video) {
    // Touches are handled as touches; SDL's synthetic mouse events would press the joystick twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Flags of 0 start SDL without the video subsystem, so no display is needed.
    if (SDL_Init(video ? SDL_INIT_VIDEO : 0) != 0) {
        _error = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    _sdl = true;
    if (TTF_Init() != 0) {
        _error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return;
    }
    _ttf = true;
}

SdlLibrary::~SdlLibrary() {
    if (_ttf) TTF_Quit();
    if (_sdl) SDL_Quit();
}

bool SdlLibrary::DisplayNamed() {
    auto named = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

}  // namespace Gaolkeeper
