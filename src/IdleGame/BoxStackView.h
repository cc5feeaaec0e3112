#pragma once
// A stack view that lays its items out in a grid.
#include <glm/vec3.hpp>

#include "IdleGame/StackView.h"

namespace Brenvik::IdleGame {

/// Slots on a grid of `_size` cells spaced `_distanceBetweenObjects` apart, filling x first, then z,
/// then upward; the height `_size.y` does not limit anything, layers go on up.
class BoxStackView : public StackView {
public:
    static constexpr const char* TypeName = "BoxStackView";

    /// Three whole numbers of cells, written {"x": 2, "y": 1, "z": 2} in scene files.
    struct GridSize {
        int x = 1;
        int y = 1;
        int z = 1;
        void Reflect(Engine::Reflector& r) {
            r.Field("x", x, Engine::Range::Count(1000));
            r.Field("y", y, Engine::Range::Count(1000));
            r.Field("z", z, Engine::Range::Count(1000));
        }
    };

    void Reflect(Engine::Reflector& r) override;

    /// The grid slot of the item with index `index`: x = n mod sx, z = (n div sx) mod sz,
    /// y = n div (sx * sz), each times its distance. A width or depth below 1 counts as 1.
    glm::vec3 Slot(int index) const;

protected:
    glm::vec3 CalculateAddEndPosition(const Engine::SceneNode& container,
                                      const Engine::SceneNode& item) const override;
    void Sort(const std::vector<Model::StackableObject*>& items, float animationDuration) override;

private:
    GridSize _size;
    glm::vec3 _distanceBetweenObjects{1.0f, 1.0f, 1.0f};
};

}  // namespace Brenvik::IdleGame
