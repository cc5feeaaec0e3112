"""Guidance: the arrows the tutorials show (0..9, hidden at the start) and door 1, which the
map-wide tutorial opens with the third level zone. Door 0, between the shower hall and the
laundry, stands with the stations of level 1."""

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
