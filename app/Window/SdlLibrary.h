#pragma once
// SDL and SDL_ttf, started for the lifetime of this object: with video for a window, or without
// (offscreen screenshots draw with a software renderer onto a surface and need no video driver).
#include <string>

namespace Gaolkeeper {

class SdlLibrary {
public:
    /// Starts SDL (with its video subsystem when `video`) and SDL_ttf. Check `Ok()`.
    explicit SdlLibrary(bool video);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Ok() const { return _error.empty(); }
    /// Why starting failed.
    const std::string& Error() const { return _error; }

    /// True when the environment names a display (X11 or Wayland) a window could open on.
    static bool DisplayNamed();

private:
    std::string _error;
    bool _sdl = false;
    bool _ttf = false;
};

}  // namespace Gaolkeeper
