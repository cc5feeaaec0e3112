"""Placing a station: an object at its named place (places.py) under its level's Stations node,
drawn as a box until the engineer who builds it puts its real parts on it."""

from places import station, station_level
from scene import box, world_label

# Looks of the placeholders, by kind of station.
COLOURS = {
    "Counter": [0.45, 0.3, 0.15, 1],
    "Machine": [0.25, 0.25, 0.3, 1],
    "Shower": [0.55, 0.8, 0.95, 1],
    "Cell": [0.5, 0.5, 0.55, 1],
    "Door": [0.35, 0.38, 0.45, 1],
    "Button": [0.9, 0.25, 0.2, 1],
    "Line": [0.85, 0.85, 0.8, 1],
    "Money": [0.3, 0.75, 0.35, 1],
    "Assistant": [0.95, 0.55, 0.75, 1],
    "Marker": [0.95, 0.9, 0.4, 1],
    "Decor": [0.5, 0.65, 0.45, 1],
}


def colours(scene):
    for kind, colour in COLOURS.items():
        scene.material(kind, colour)


def level_node(prison, level):
    return prison.child(f"Level{level}")


def place(prison, name, kind, size, active=True, label=None):
    """The station `name` at its place; inactive when a buy zone is to unlock it."""
    x, z = station(name)
    stations = level_node(prison, station_level(name)).child("Stations")
    node = stations.add(name, position=[x, 0, z], active=active)
    if size:
        body = node.add("Body", position=[0, size[1] / 2, 0])
        box(body, size, kind)
    if label:
        world_label(node, label, height=(size[1] if size else 0) + 1.2, font=44)
    return node


def place_at(prison, name, kind, size, parent, active=True):
    """A part of a station, at its own named place, under the station's node."""
    x, z = station(name)
    px, _, pz = parent.position
    node = parent.add(name, position=[x - px, 0, z - pz], active=active)
    if size:
        box(node.add("Body", position=[0, size[1] / 2, 0]), size, kind)
    return node
