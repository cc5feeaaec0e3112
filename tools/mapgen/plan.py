"""The floor plan as a picture (docs/map-plan.svg): levels, road, level gates, rooms, stations and
buy zones, drawn from the same tables the scene is written from, as the screen shows the map
(x to the right, z up)."""

from xml.sax.saxutils import escape

import economy
from layout import LEVEL_TINTS
from places import HALF, HEIGHT, LEVEL_GATES, LEVEL_NAMES, LEVELS, ROAD, ROOMS, STATIONS, station

SCALE = 10
MARGIN = 20


def _x(x):
    return round((x + HALF) * SCALE + MARGIN, 1)


def _y(z):
    return round((HEIGHT - z) * SCALE + MARGIN, 1)


def _colour(rgba):
    return "#" + "".join(f"{int(round(c * 255)):02x}" for c in rgba[:3])


def _rect(x0, z0, x1, z1, fill, stroke="none", width=0):
    return (f'<rect x="{_x(x0)}" y="{_y(z1)}" width="{round((x1 - x0) * SCALE, 1)}" '
            f'height="{round((z1 - z0) * SCALE, 1)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>')


def _text(x, z, text, size=9, anchor="middle", weight="normal", fill="#222"):
    return (f'<text x="{_x(x)}" y="{_y(z)}" font-size="{size}" text-anchor="{anchor}" font-weight="{weight}" '
            f'fill="{fill}" font-family="sans-serif">{escape(text)}</text>')


def svg():
    width = HALF * 2 * SCALE + 2 * MARGIN
    height = int((HEIGHT - ROAD[0]) * SCALE + 2 * MARGIN)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">', f'<rect width="{width}" height="{height}" fill="#2a2d33"/>']
    out.append(_rect(-HALF, ROAD[0], HALF, ROAD[1], "#38383c"))
    out.append(_text(0, ROAD[0] + 1, "bus road (area 9)", 11, fill="#ddd"))
    for level, (x0, z0, x1, z1) in LEVELS.items():
        out.append(_rect(x0, z0, x1, z1, _colour(LEVEL_TINTS[level]), "#555", 1))
        out.append(_text(x0 + 0.8, z1 - 1.6, f"{level} {LEVEL_NAMES[level]} (area {level})", 13, "start", "bold"))
    for name, (x0, z0, x1, z1) in ROOMS.items():
        out.append(_rect(x0, z0, x1, z1, "#c7b88c", "#7a6a40", 1))
    zones = {target for zs in economy.ZONES.values() for target, _, _ in zs} | set(economy.ROOMS.values())
    for name in STATIONS:
        x, z = station(name)
        if name in zones:
            out.append(_rect(x - 1.3, z - 1.3, x + 1.3, z + 1.3, "#40b3f2", "#1b6f9c", 1))
        else:
            out.append(f'<circle cx="{_x(x)}" cy="{_y(z)}" r="3" fill="#333"/>')
        out.append(_text(x, z - 2.4, name, 8))
    for level, (x, z) in LEVEL_GATES.items():
        out.append(_rect(x - 1.3, z - 1.3, x + 1.3, z + 1.3, "#f2cc33", "#8a7010", 1))
        out.append(_text(x, z - 0.4, f"→{level}", 10, weight="bold"))
    out.append("</svg>")
    return "\n".join(out) + "\n"
