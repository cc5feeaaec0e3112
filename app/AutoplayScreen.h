#pragma once
// The screens the autoplayer's thumb touches. In the window it is the window's own input router,
// with the buttons where the last frame drew them. Headless, it is the same pointer path, with the
// interface laid out as the window would draw it at the run's screen size, but not drawn.
#include <cstdint>

#include "Autoplay/Screen.h"
#include "PointerRouter.h"
#include "Window/ButtonAreas.h"

namespace Gaolkeeper {

class FrameRenderer;
class InputRouter;

class HeadlessScreen : public Autoplay::Screen {
public:
    HeadlessScreen(Engine::World& world, glm::vec2 size);

    glm::vec2 Size() const override { return _size; }
    void PointerDown(glm::vec2 pixel) override { _pointers.PointerDown(Pointer, pixel); }
    void PointerMove(glm::vec2 pixel) override { _pointers.PointerMove(Pointer, pixel); }
    void PointerUp(glm::vec2 pixel) override { _pointers.PointerUp(Pointer, pixel); }
    std::optional<glm::vec2> TapPoint(const Engine::Button& button) override;

private:
    static constexpr std::int64_t Pointer = 0;
    /// The interface as the next frame would draw it.
    const ButtonAreas& LayOut();

    Engine::World& _world;
    glm::vec2 _size;
    ButtonAreas _buttons;
    // The frame the buttons were laid out for: a frame's presses share one layout, as the window's
    // share the last drawn frame's.
    std::uint64_t _laidOutFor = 0;
    bool _laidOut = false;
    PointerRouter _pointers;
};

class WindowScreen : public Autoplay::Screen {
public:
    WindowScreen(InputRouter& input, const FrameRenderer& frame, glm::vec2 size)
        : _input(input), _frame(frame), _size(size) {}

    void SetSize(glm::vec2 size) { _size = size; }
    glm::vec2 Size() const override { return _size; }
    void PointerDown(glm::vec2 pixel) override;
    void PointerMove(glm::vec2 pixel) override;
    void PointerUp(glm::vec2 pixel) override;
    std::optional<glm::vec2> TapPoint(const Engine::Button& button) override;

private:
    /// A pointer of its own, beside the mouse and the fingers.
    static constexpr std::int64_t Pointer = -2;

    InputRouter& _input;
    const FrameRenderer& _frame;
    glm::vec2 _size;
};

}  // namespace Gaolkeeper
