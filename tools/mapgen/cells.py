"""Cell blocks: each cell with its sliding door and the floor button a carrier stands on to open
it, the cells distributor and the control assistant's post. Block A is level 4's, B level 5's,
C level 7's, D the yard's."""

from places import STATIONS
from scene import box
from stations import place

CELL_SIZE = [3.2, 2.2, 3.2]


def cell_names():
    return [name for name in STATIONS if name.startswith("Cell") and name[4:5] in "ABCD" and name[5:].isdigit()]


def build(scene, prison):
    place(prison, "CellsDistributor", "Line", None)
    for name in cell_names():
        cell = place(prison, name, None, None, active=False)
        # Walls on three sides, open towards the bottom of the screen where the door slides.
        for side, (x, z, sx, sz) in {"Back": (0, 1.5, 3.2, 0.2), "Left": (-1.5, 0, 0.2, 3.2),
                                     "Right": (1.5, 0, 0.2, 3.2)}.items():
            box(cell.add(side, position=[x, 1.1, z]), [sx, 2.2, sz], "Cell")
        box(cell.add("Door", position=[0, 1.1, -1.5]), [2.8, 2.2, 0.15], "Door")
        box(cell.add("Button", position=[0, 0.03, -2.8], rotation=[90, 0, 0]), [1.2, 1.2, 1], "Button", "Quad")
        cell.add("Seat", position=[0, 0, 0.6])
