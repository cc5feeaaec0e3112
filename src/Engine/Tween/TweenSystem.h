#pragma once
// The tweens of one scene: advanced in the frame phase (after Update and the tasks), their
// completion callbacks run there too. A tween made during the phase (by a callback) first moves in
// the next frame. Tweens of a destroyed target are dropped without their callbacks.
#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Core/SceneSystem.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/detail/TweenState.h"

namespace Engine {

class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene) : SceneSystem(scene) {}

    /// The ease of every tween that is not given one: a project-wide setting, OutQuad unless set.
    static Ease DefaultEase() { return _defaultEase; }
    static void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    /// Takes a new tween into the scene; it starts moving at the next frame phase.
    void Add(std::shared_ptr<TweenState> tween);

    void FrameUpdate(float dt) override;

    /// Finishes every free-standing tween of `target` still running: each jumps to its end and
    /// runs its callback, in the order they were made. Tweens the callbacks make are left running.
    /// Returns how many were finished.
    std::size_t FinishAll(const void* target);
    /// Stops every free-standing tween of `target` where it stands, without callbacks.
    std::size_t KillAll(const void* target);
    /// Free-standing tweens of `target` still running.
    std::size_t CountOf(const void* target) const;
    /// Free-standing tweens still running (sequences count as one).
    std::size_t RunningCount() const;

private:
    template <typename F>
    std::size_t ForEachOf(const void* target, F&& f);

    inline static Ease _defaultEase = Ease::OutQuad;

    std::vector<std::shared_ptr<TweenState>> _tweens;
    std::vector<std::shared_ptr<TweenState>> _added;
};

}  // namespace Engine
