"""Shops: each sells one kind of item from a shelf to a line of prisoners, and a producer nearby
makes the items. The item layers of the scene's layer table are named here.

A shop's root (/Prison/Level<N>/Stations/<Shop>) is what its buy zone unlocks; under it stand its
Line, Shelf, Producer (with its machine) and Money places. The shop logic (Store, Shop, queue,
shelf's consumer zone, producer zone) goes on these objects.
"""

from stations import place, place_at

# Shop -> (item layer, item name, producer station, producer's pickup place).
SHOPS = {
    "UniformCounter": (4, "Uniform", "Laundry", "LaundryProducer"),
    "Canteen": (5, "Meal tray", "Kitchen", "KitchenProducer"),
    "IdDesk": (6, "ID card", "Printer", "PrinterProducer"),
    "Library": (7, "Book", "BookPress", "BookPressProducer"),
    "Infirmary": (8, "Medicine", "Pharmacy", "PharmacyProducer"),
}
# More counters of a shop, and more producers, bought later: station -> what it adds to.
EXTRA_COUNTERS = ["UniformCounter2", "CanteenCounter2", "CanteenCounter3", "IdDesk2", "UniformCounter3"]
EXTRA_PRODUCERS = ["Kitchen2", "Laundry2"]
LABELS = {"UniformCounter": "Uniforms", "Canteen": "Canteen", "IdDesk": "ID cards", "Library": "Library",
          "Infirmary": "Infirmary"}


def layer_names():
    """The layer table: index = layer number."""
    names = ["Default Stackable", "Money", "Prisoner", ""]
    for layer, item, _, _ in sorted(SHOPS.values()):
        while len(names) < layer:
            names.append("")
        names.append(item)
    return names


def build(scene, prison):
    scene.layers = layer_names()
    for shop, (_, _, producer, pickup) in SHOPS.items():
        root = place(prison, shop, "Counter", [2.6, 1.1, 1.0], active=False, label=LABELS[shop])
        place_at(prison, shop + "Line", "Line", None, root)
        place_at(prison, shop + "Shelf", "Counter", [2.0, 0.9, 0.8], root)
        place_at(prison, producer, "Machine", [2.0, 1.5, 1.5], root)
        place_at(prison, pickup, None, None, root)
    for name in EXTRA_COUNTERS:
        place(prison, name, "Counter", [2.6, 1.1, 1.0], active=False)
    for name in EXTRA_PRODUCERS:
        place(prison, name, "Machine", [2.0, 1.5, 1.5], active=False)
