"""The building: the walkable floor of every level (one area each), the bus road, the outer walls
and the fences that close each level's borders until the level is opened."""

from places import FENCES, HALF, HEIGHT, LEVELS, ROAD, ROAD_AREA, area
from scene import box, comp

WALL_HEIGHT = 2.0
WALL_THICKNESS = 0.5
FENCE_HEIGHT = 1.0
# Gaps in the outer wall: where prisoners come in from the bus and where they leave (x ranges on
# the bottom wall).
ENTRANCE = (-21, -15)
EXIT = (17, 23)

LEVEL_TINTS = {
    1: [0.62, 0.64, 0.67, 1], 2: [0.66, 0.62, 0.56, 1], 3: [0.58, 0.63, 0.68, 1], 4: [0.6, 0.6, 0.64, 1],
    5: [0.64, 0.6, 0.66, 1], 6: [0.6, 0.67, 0.63, 1], 7: [0.66, 0.63, 0.58, 1], 8: [0.57, 0.66, 0.55, 1],
}


def floor_material(level):
    return f"Floor{level}"


def floor_path(level):
    return f"/Prison/Ground/Level{level}Floor"


def fence_path(level):
    return f"/Prison/Fences/Level{level}"


def build(scene, prison):
    scene.material("FloorLocked", [0.3, 0.31, 0.34, 1])
    scene.material("Road", [0.22, 0.22, 0.24, 1])
    scene.material("RoadLine", [0.95, 0.85, 0.3, 1])
    scene.material("Wall", [0.75, 0.45, 0.25, 1])
    scene.material("Fence", [0.9, 0.75, 0.2, 1])
    for level in LEVELS:
        scene.material(floor_material(level), LEVEL_TINTS[level])

    ground = prison.add("Ground")
    for level, (x0, z0, x1, z1) in LEVELS.items():
        tile = ground.add(f"Level{level}Floor", position=[(x0 + x1) / 2, -0.1, (z0 + z1) / 2])
        box(tile, [x1 - x0 - 0.1, 0.2, z1 - z0 - 0.1], floor_material(1) if level == 1 else "FloorLocked")
        scene.floor(x0, z0, x1, z1, area(level))
    road = ground.add("Road", position=[0, -0.12, (ROAD[0] + ROAD[1]) / 2])
    box(road, [HALF * 2 + 16, 0.2, ROAD[1] - ROAD[0]], "Road")
    box(road.add("Line", position=[0, 0.11, 0]), [HALF * 2 + 16, 0.02, 0.2], "RoadLine")
    scene.floor(-HALF - 8, ROAD[0], HALF + 8, ROAD[1], ROAD_AREA)

    walls = prison.add("Walls")
    _wall(walls, "Top", (-HALF, HEIGHT), (HALF, HEIGHT), WALL_HEIGHT, "Wall")
    _wall(walls, "Left", (-HALF, 0), (-HALF, HEIGHT), WALL_HEIGHT, "Wall")
    _wall(walls, "Right", (HALF, 0), (HALF, HEIGHT), WALL_HEIGHT, "Wall")
    _wall(walls, "BottomLeft", (-HALF, 0), (ENTRANCE[0], 0), WALL_HEIGHT, "Wall")
    _wall(walls, "BottomMiddle", (ENTRANCE[1], 0), (EXIT[0], 0), WALL_HEIGHT, "Wall")
    _wall(walls, "BottomRight", (EXIT[1], 0), (HALF, 0), WALL_HEIGHT, "Wall")

    fences = prison.add("Fences")
    for level, segments in FENCES.items():
        fence = fences.add(f"Level{level}")
        for i, (a, b) in enumerate(segments):
            _wall(fence, f"Part{i}", a, b, FENCE_HEIGHT, "Fence")


def _wall(parent, name, a, b, height, material):
    """A straight wall (drawn only: the floor's edges and the level areas do the blocking)."""
    (x0, z0), (x1, z1) = a, b
    w = parent.add(name, position=[(x0 + x1) / 2, height / 2, (z0 + z1) / 2])
    length = abs(x1 - x0) + abs(z1 - z0) + WALL_THICKNESS
    size = [length, height, WALL_THICKNESS] if z0 == z1 else [WALL_THICKNESS, height, length]
    return box(w, size, material)
