#pragma once
// Small floors the navigation tests share. Each is a 20 x 10 floor (x -10..10, z -5..5) with a
// wall along x = 0 unless said otherwise; agents have a radius of 0.3.
#include "Engine/Navigation/NavSurface.h"

namespace NavTest {

constexpr int DoorId = 7;
constexpr int ShortcutArea = 2;

inline Engine::NavBox WallAlongZ(float fromZ, float toZ) {
    return {{0, 1.5f, 0.5f * (fromZ + toZ)}, {0.2f, 3, toZ - fromZ}};
}

/// The wall leaves one gap, at z 3..5.
inline Engine::NavSurface WallWithGap() {
    Engine::NavSurface s;
    s.AddFloor({0, 0, 0}, {20, 10});
    s.AddWall(WallAlongZ(-5, 3));
    return s;
}

/// The wall leaves a doorway 1 unit wide at z -0.5..0.5, fitted with the obstacle `DoorId`.
inline Engine::NavSurface Doorway(bool doorEnabled) {
    Engine::NavSurface s;
    s.AddFloor({0, 0, 0}, {20, 10});
    s.AddWall(WallAlongZ(-5, -0.5f));
    s.AddWall(WallAlongZ(0.5f, 5));
    s.AddObstacle(DoorId, {{0, 1, 0}, {0.2f, 2, 1}}, doorEnabled);
    return s;
}

/// The wall leaves a short way at z -1..1 (painted `ShortcutArea` over the whole 2 x 2 square
/// around it) and a long way round at z 3..5 (area 0).
inline Engine::NavSurface Shortcut() {
    Engine::NavSurface s;
    s.AddFloor({0, 0, 0}, {20, 10});
    s.AddFloor({0, 0, 0}, {2, 2}, ShortcutArea);
    s.AddWall(WallAlongZ(-5, -1));
    s.AddWall(WallAlongZ(1, 3));
    return s;
}

/// A corridor 20 long and 3 wide along x, without the wall.
inline Engine::NavSurface Corridor() {
    Engine::NavSurface s;
    s.AddFloor({0, 0, 0}, {20, 3});
    return s;
}

}  // namespace NavTest
