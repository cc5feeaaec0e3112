#pragma once
// The scene rule that keeps the map's walkable areas growing: a level purchase replaces the
// player's area mask, so the zone of a higher level must hold every area a lower level's zone gives.
namespace Engine {
class Scene;
class SceneFileErrors;
}  // namespace Engine

namespace Brenvik::IdleGame {

/// Reports every `LevelBuyZone` (active or not) whose `_navMeshMaskId` lacks an area bit that the
/// zone of a lower `_buyZoneLevelLocated` grants.
void CheckLevelBuyZoneMasks(const Engine::Scene& scene, Engine::SceneFileErrors& errors);

}  // namespace Brenvik::IdleGame
