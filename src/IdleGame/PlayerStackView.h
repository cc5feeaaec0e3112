#pragma once
// The view of a carrier's stack: it hands each arrived item over to the carried tower.
#include "IdleGame/StackView.h"

namespace Brenvik::IdleGame {

/// Items are parented to the container, rescaled for the tower and turned to the container's
/// orientation; when that turn ends they are detached again (keeping their place in the world) and
/// appended to `Stackables()`, from where the carried tower moves them. It makes no placement move,
/// so the presenter's `Added` is never raised through it.
class PlayerStackView : public StackView {
public:
    static constexpr const char* TypeName = "PlayerStackView";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;

protected:
    void AddToDelayedList(Model::StackableObject* stackable) override;
    glm::vec3 CalculateAddEndPosition(const Engine::SceneNode& container,
                                      const Engine::SceneNode& item) const override;
    /// Nothing moves: running arrivals are finished, which hands them over.
    void Sort(const std::vector<Model::StackableObject*>& items, float animationDuration) override;
    bool IsPlayerStyle() const override { return true; }

private:
    // Kept for scene files that set it; the tower does its own spacing.
    float _space = 0.05f;
};

}  // namespace Brenvik::IdleGame
