"""Where everything stands: the one table of named places of the prison map.

Plan coordinates (x, z): x runs to the right of the screen, z up the screen, in world units; the
origin is the middle of the building's bottom wall, where the bus road meets the building. The
building spans x -24..24 and z 0..90; the bus road runs along its bottom edge, z -8..0.

Every module places its objects at the names below, so stations built by different hands fit
together. A station's path in the scene is /Prison/Level<N>/Stations/<Name>, or for a shop's shelf
and pick-up point /Prison/Consumers/<Name> and /Prison/Producers/<Name> (see `station_path`).
"""

WIDTH = 48
HALF = WIDTH // 2
HEIGHT = 90
ROAD = (-8.0, 0.0)  # z range of the bus road

# Each level's walkable rectangle (x0, z0, x1, z1) and its area number on the navigation surface.
# The levels snake up the building: 1 along the bottom, 2 left and 3 right above it, 4 across,
# 5 right and 6 left above it, 7 left and 8 right at the top.
LEVELS = {
    1: (-HALF, 0, HALF, 26),
    2: (-HALF, 26, 0, 42),
    3: (0, 26, HALF, 42),
    4: (-HALF, 42, HALF, 58),
    5: (0, 58, HALF, 74),
    6: (-HALF, 58, 0, 74),
    7: (-HALF, 74, 0, 90),
    8: (0, 74, HALF, 90),
}
LEVEL_NAMES = {1: "Arrival", 2: "Canteen", 3: "Offices", 4: "Cell block A", 5: "Library",
               6: "Infirmary", 7: "Workshop", 8: "Yard"}
ROAD_AREA = 9  # prisoners, assistants and the bus only; never in the player's mask
CELL_AREA = 10  # the insides of the cells: prisoners only, since the cells' walls are drawn only


def area(level):
    """The area number of a level's floor."""
    return level


def level_mask(level):
    """The player's walkable mask once `level` is open: the areas of levels 1..level."""
    return sum(1 << area(n) for n in range(1, level + 1))


# The zone that opens level N stands in level N-1, on the border between the two: (x, z).
LEVEL_GATES = {
    2: (-12, 24),
    3: (-2, 34),
    4: (12, 40),
    5: (12, 56),
    6: (2, 66),
    7: (-12, 72),
    8: (-2, 82),
}
# The border segments a level's fence closes until it opens: ((x0, z0), (x1, z1)) pairs.
FENCES = {
    2: [((-HALF, 26), (0, 26))],
    3: [((0, 26), (0, 42)), ((0, 26), (HALF, 26))],
    4: [((-HALF, 42), (HALF, 42))],
    5: [((0, 58), (HALF, 58))],
    6: [((0, 58), (0, 74)), ((-HALF, 58), (0, 58))],
    7: [((-HALF, 74), (0, 74))],
    8: [((0, 74), (0, 90)), ((0, 74), (HALF, 74))],
}

PLAYER_START = (-12, 8)

# Rooms: name -> their floor rectangle (x0, z0, x1, z1); the room's station place is its middle,
# where its buy zone and, once bought, its floor trigger stand.
ROOMS = {
    "UpgradesRoom": (-24, 26, -16, 33),
    "HiringRoom": (16, 44, 24, 51),
}

# Stations: name -> (level, x, z). A shop is its sale point; its line, shelf and producer sit
# beside it under the names "<Shop>Line", "<Shop>Shelf", "<Shop>Producer".
STATIONS = {
    # Level 1, Arrival
    "BusStop": (1, -22.5, -1.2),
    "StartPool": (1, -18, 2),
    "LineBeforeShower": (1, -18, 6),
    "Shower": (1, -18, 15),
    "ShowerFloor": (1, -14.5, 15),
    "ShowerCubicle2": (1, -21, 19),
    "LineBeforeShower2": (1, -22, 6),
    "ShowerCubicle2Money": (1, -17.5, 21.5),
    "ShowerMoney": (1, -14, 10),
    "TutorialMoney": (1, -8, 4),
    "TrashZone": (1, -2, 3),
    "Distributor": (1, -12, 20),
    "Door0": (1, -8, 12),
    "Laundry": (1, -3, 22),
    "LaundryProducer": (1, -3, 19),
    "UniformCounter": (1, 3, 15),
    "UniformCounterLine": (1, 3, 10),
    "UniformCounterShelf": (1, 6, 16),
    "UniformCounterMoney": (1, 7, 11),
    "UniformCounter2": (1, 9, 20),
    "ExitCounter": (1, 18, 12),
    "ExitCounterLine": (1, 18, 18),
    "ExitCounterMoney": (1, 14, 6),
    "AfterShops": (1, 0, 24),
    "ExitVolume": (1, 20, -3),
    "PrisonerPool": (1, -16, -3.2),
    "Suitcase": (1, 10, 3),
    # Level 2, Canteen
    "Kitchen": (2, -20, 40),
    "KitchenProducer": (2, -20, 37),
    "Canteen": (2, -10, 34),
    "CanteenLine": (2, -10, 29),
    "CanteenShelf": (2, -7, 35),
    "CanteenMoney": (2, -6, 30),
    "Kitchen2": (2, -15, 40),
    "CanteenCounter2": (2, -4, 38),
    "CanteenTables": (2, -14, 33),
    "CanteenTv": (2, -1.5, 41),
    "UpgradesRoom": (2, -20, 29.5),
    # Level 3, Offices
    "IdDesk": (3, 10, 33),
    "IdDeskLine": (3, 10, 28),
    "IdDeskShelf": (3, 13, 34),
    "IdDeskMoney": (3, 14, 29),
    "Printer": (3, 4, 37),
    "PrinterProducer": (3, 4, 33),
    "IdDesk2": (3, 18, 38),
    "ShowerCubicle3": (3, 21, 29),
    "OfficeArchive": (3, 22, 40.5),
    "Door1": (3, 16, 41.5),
    # Level 4, Cell block A
    "CellsDistributor": (4, 0, 46),
    "CellA1": (4, -18, 54),
    "CellA2": (4, -12, 54),
    "CellA3": (4, -6, 54),
    "CellA4": (4, 6, 54),
    "CellsExit": (4, 5, 46.5),
    "CellsAMoney": (4, 0, 50),
    "ControlAssistant": (4, 12, 48),
    "ControlAssistantPost": (4, -9, 49.5),
    "StackingAssistant1": (4, -16, 46),
    "StackingAssistant2": (4, -12, 46),
    "HiringRoom": (4, 20, 47.5),
    # Level 5, Library
    "Library": (5, 7, 64),
    "LibraryLine": (5, 7, 60),
    "LibraryShelf": (5, 10, 65),
    "LibraryMoney": (5, 11, 61),
    "BookPress": (5, 3, 70),
    "BookPressProducer": (5, 3, 67),
    "CanteenCounter3": (5, 20, 64),
    "CellB1": (5, 9.5, 71.5),
    "CellB2": (5, 13.5, 71.5),
    "CellB3": (5, 17.5, 71.5),
    "CellB4": (5, 21.5, 71.5),
    "CellsBMoney": (5, 15.5, 66),
    # Level 6, Infirmary
    "Infirmary": (6, -12, 66),
    "InfirmaryLine": (6, -12, 61),
    "InfirmaryShelf": (6, -9, 67),
    "InfirmaryMoney": (6, -8, 62),
    "Pharmacy": (6, -20, 70),
    "PharmacyProducer": (6, -20, 66),
    "InfirmaryBeds": (6, -21, 61),
    "InfirmaryCounter2": (6, -4, 70),
    "StackingAssistant3": (6, -4, 62),
    "StackingAssistant4": (6, -4, 66),
    # Level 7, Workshop
    "Laundry2": (7, -20, 87),
    "Laundry2Producer": (7, -20, 84),
    "UniformCounter3": (7, -10, 86),
    "CellC1": (7, -18, 79),
    "CellC2": (7, -14, 79),
    "CellC3": (7, -10, 79),
    "CellC4": (7, -6, 79),
    "CellsCMoney": (7, -2.5, 77.5),
    # Level 8, Yard
    "Yard": (8, 10, 80),
    "CellD1": (8, 6, 87.5),
    "CellD2": (8, 10, 87.5),
    "CellD3": (8, 14, 87.5),
    "CellD4": (8, 18, 87.5),
    "CellsDMoney": (8, 21.5, 84.5),
    "Monument": (8, 19, 79),
}


# Piles that more than one sale point pays onto: pile -> its sale points. Any other pile
# "<Station>Money" belongs to the one sale point "<Station>".
SHARED_PILES = {f"Cells{block}Money": [f"Cell{block}{n}" for n in range(1, 5)] for block in "ABCD"}


def station(name):
    """(x, z) of a station."""
    _, x, z = STATIONS[name]
    return (x, z)


# A cell's floor button lies this far in front of (below) the cell's middle; the cell's buy zone
# stands there too, so the player who buys a cell is already on its button.
CELL_BUTTON_Z = -3.4


def is_cell(name):
    return name.startswith("Cell") and name[4:5] in "ABCD" and name[5:].isdigit()


def zone_spot(name):
    """(x, z) of the buy zone that unlocks station `name`."""
    x, z = station(name)
    return (x, z + CELL_BUTTON_Z) if is_cell(name) else (x, z)


def station_level(name):
    return STATIONS[name][0]


# The stacking assistants serve every shop of the map: a shop's pick-up point ("<...>Producer") and
# its shelf ("<...>Shelf") stand in these two map-wide containers rather than under their level.
PRODUCERS = "/Prison/Producers"
CONSUMERS = "/Prison/Consumers"


def container_of(name):
    """The container a station stands in, or None for a station under its level."""
    if name.endswith("Producer"):
        return PRODUCERS
    if name.endswith("Shelf"):
        return CONSUMERS
    return None


def station_path(name):
    container = container_of(name)
    if container:
        return f"{container}/{name}"
    return f"/Prison/Level{station_level(name)}/Stations/{name}"


def inside(level, x, z, margin=0.0):
    x0, z0, x1, z1 = LEVELS[level]
    return x0 + margin <= x <= x1 - margin and z0 + margin <= z <= z1 - margin
