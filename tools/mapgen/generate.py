#!/usr/bin/env python3
"""Writes the prison map, scenes/MainScene_ITER_2.scene.json, from the modules of this folder.

    python3 tools/mapgen/generate.py           # writes the scene file and its floor plan, docs/map-plan.svg
    python3 tools/mapgen/generate.py --check   # exit 1 when a checked-in file differs

One module per subsystem, each adding its objects at the places named in places.py:
layout (floors, areas, walls, fences), player (player, camera, joystick, HUD), bus, shower,
shops, prisoners (the prisoner template and the queues from the shower to the shops), cells, money,
assistants, rooms, upgrades (the upgrades panel), tutorials, ads (the ad layer), and economy (levels,
buy zones, prices), which runs last since its zones point at the stations the others placed.
"""

import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import ads  # noqa: E402
import assistants  # noqa: E402
import bus  # noqa: E402
import cells  # noqa: E402
import economy  # noqa: E402
import layout  # noqa: E402
import money  # noqa: E402
import plan  # noqa: E402
import player  # noqa: E402
import prisoners  # noqa: E402
import rooms  # noqa: E402
import shops  # noqa: E402
import shower  # noqa: E402
import stations  # noqa: E402
import tutorials  # noqa: E402
import upgrades  # noqa: E402
from places import LEVELS  # noqa: E402
from scene import PRISON_YAW, Scene  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[2]
OUTPUT = REPO / "scenes" / "MainScene_ITER_2.scene.json"
PLAN = REPO / "docs" / "map-plan.svg"
# The station modules, in the order their objects are written.
STATION_MODULES = [bus, shower, shops, prisoners, cells, money, assistants, rooms, upgrades, tutorials, ads]


def build():
    scene = Scene()
    scene.build = {"cellSize": 0.2, "cellHeight": 0.1}
    player.build(scene)
    prison = scene.root("Prison", rotation=[0, PRISON_YAW, 0])
    layout.build(scene, prison)
    stations.colours(scene)
    for level in LEVELS:
        node = prison.add(f"Level{level}", active=level == 1)
        node.add("Stations")
    for module in STATION_MODULES:
        module.build(scene, prison)
    assistants.wire_hiring_room(scene)
    economy.build(scene, prison)
    cells.build_zones(prison)
    tutorials.wire_first_tutorial(scene, prison)
    tutorials.wire_global_tutorial(scene, prison)
    return scene


def dump(value, indent=0):
    """JSON with short arrays and objects kept on one line, so the file reads like the hand-written ones."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 110 or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dump(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dump(v, indent + 2) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the checked-in file instead of writing")
    parser.add_argument("--output", type=pathlib.Path, default=OUTPUT)
    args = parser.parse_args()
    outputs = {args.output: dump(build().document()) + "\n", PLAN: plan.svg()}
    if args.check:
        stale = [path for path, text in outputs.items()
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"{path} is not what tools/mapgen/generate.py writes; run it and commit the result", file=sys.stderr)
        return 1 if stale else 0
    for path, text in outputs.items():
        path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
