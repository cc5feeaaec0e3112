/*
 * Places the tower from the bottom up, each item aiming above the one just moved. OnEnable and
 * OnDisable add and remove the holder in the scene's CarriedTowerSystem, which drives Step.
 */
#include "Game/Player/PhysStackHolder.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Game/Player/CarriedTowerSystem.h"
#include "IdleGame/StackView.h"

float PhysStackHolder::LerpSpeedFor(int count, float current) {
    if (count <= 4) return LerpSpeedHigh;
    if (count <= 7) return LerpSpeedPreMedium;
    if (count <= 11) return LerpSpeedMedium;
    if (count <= 14) return LerpSpeedPreLow;
    if (count <= 17) return LerpSpeedLow;
    if (count <= 20) return LerpSpeedPreSolid;
    if (count <= 23) return LerpSpeedSolid;
    // A tower growing item by item through 21 to 23 keeps 0.98 from then on.
    return current;
}

void PhysStackHolder::OnEnable() {
    GetScene().System<CarriedTowerSystem>().Add(*this);
}

void PhysStackHolder::OnDisable() {
    if (auto* towers = GetScene().FindSystem<CarriedTowerSystem>()) towers->Remove(*this);
}

void PhysStackHolder::Step() {
    auto* view = _stackView.Get();
    auto* viewPoint = _viewPoint.Get();
    if (view == nullptr || viewPoint == nullptr) return;
    const auto& tower = view->Stackables();
    _lerpSpeed = LerpSpeedFor(static_cast<int>(tower.size()), _lerpSpeed);
    const glm::quat rotation = viewPoint->Rotation();
    const Engine::SceneNode* anchor = viewPoint;
    for (std::size_t i = 0; i < tower.size(); ++i) {
        Engine::SceneNode& item = *tower[i]->View();
        const glm::vec3 goal = anchor->Position() + glm::vec3(0.0f, _offset, 0.0f);
        // Item 0 gets p = 1 and t = 1, so it snaps to its goal. In a tower of 4, item 3 gets p =
        // 0.87^3, about 0.66, and covers about 0.73 of its way.
        const float p = std::clamp(std::pow(_lerpSpeed, static_cast<float>(i)), 0.0f, 1.0f);
        const float t = p * p * (3.0f - 2.0f * p);
        item.SetPosition(glm::mix(item.Position(), goal, t));
        item.SetRotation(rotation);
        anchor = &item;
    }
}
