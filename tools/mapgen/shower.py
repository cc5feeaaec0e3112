"""The timed service stations: the line before the shower, the shower with its cubicles and the
carrier's floor spot, and the exit clothing counter with its line."""

from stations import place, place_at


def build(scene, prison):
    place(prison, "LineBeforeShower", "Line", None)
    shower = place(prison, "Shower", "Shower", [2.4, 2.2, 2.4], active=False, label="Shower")
    place_at(prison, "ShowerFloor", None, None, shower)
    place(prison, "ShowerCubicle2", "Shower", [2.4, 2.2, 2.4], active=False)
    place(prison, "ShowerCubicle3", "Shower", [2.4, 2.2, 2.4], active=False)
    place(prison, "Distributor", "Line", None)
    exit_counter = place(prison, "ExitCounter", "Counter", [2.6, 1.1, 1.0], label="Exit")
    place_at(prison, "ExitCounterLine", "Line", None, exit_counter)
