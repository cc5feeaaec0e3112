#pragma once
// A stack view that lays its items out in a row along the container's x axis.
#include "IdleGame/StackView.h"

namespace Brenvik::IdleGame {

/// Item n sits at n x (its world width + `_space`) along x. After a removal the rest are ordered by
/// their local x and closed up.
class HorizontalStackView : public StackView {
public:
    static constexpr const char* TypeName = "HorizontalStackView";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;

protected:
    glm::vec3 CalculateAddEndPosition(const Engine::SceneNode& container,
                                      const Engine::SceneNode& item) const override;
    void Sort(const std::vector<Model::StackableObject*>& items, float animationDuration) override;

private:
    glm::vec3 Slot(int index, const Engine::SceneNode& item) const;

    float _space = 0.05f;
};

}  // namespace Brenvik::IdleGame
