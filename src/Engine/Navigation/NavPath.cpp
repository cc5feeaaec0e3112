/*
 * Adds up the straight distances between neighbouring corners; fewer than two corners give 0.
 */
#include "Engine/Navigation/NavPath.h"

#include <glm/geometric.hpp>

namespace Engine {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace Engine
