"""Arrival and leaving: the bus and its stop on the road, the start pool where prisoners line up
off the bus, the exit volume on the road and the place the pool keeps its idle prisoners."""

from places import station
from scene import box
from stations import place


def build(scene, prison):
    scene.material("Bus", [0.95, 0.75, 0.1, 1])
    place(prison, "BusStop", "Marker", [0.3, 2.2, 0.3])
    bx, bz = station("BusStop")
    bus = prison.child("Level1").child("Stations").add("Bus", position=[bx + 3, 0, bz - 1.5])
    box(bus.add("Body", position=[0, 1.2, 0]), [9, 2.4, 2.6], "Bus")
    place(prison, "StartPool", "Line", None)
    place(prison, "ExitVolume", None, None)
    place(prison, "PrisonerPool", None, None)
