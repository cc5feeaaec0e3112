"""Guidance: the arrows the tutorials show (0..9, hidden at the start) and the map-wide tutorial's
doors: door 0 between the shower hall and the laundry, door 1 by the gate to cell block A, which
the tutorial opens with the third level zone."""

from places import station
from stations import place

# Arrow index -> the station it stands over.
ARROWS = {0: "TutorialMoney", 1: "Shower", 2: "LaundryProducer", 3: "UniformCounterShelf", 4: "UniformCounterMoney",
          5: "KitchenProducer", 6: "CanteenShelf", 7: "UpgradesRoom", 8: "CellA1", 9: "HiringRoom"}


def build(scene, prison):
    guidance = prison.add("Guidance")
    for index, target in ARROWS.items():
        x, z = station(target)
        guidance.add(f"Arrow{index}", position=[x, 3.2, z], active=False)
    place(prison, "Door0", "Door", [3.0, 2.2, 0.2])
    place(prison, "Door1", "Door", [3.0, 2.2, 0.2])
