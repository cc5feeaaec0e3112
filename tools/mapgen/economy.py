"""Levels and buy zones: the eight `LevelN` objects, each with its buy zones in reveal order, its
room and the zone that opens the next level; the save presenters the zones report to; the prices.

A zone's key (`_guid`) is its record's name in saved games: it never changes once shipped.
"""

from layout import fence_path, floor_material, floor_path
from places import LEVEL_GATES, LEVELS, level_mask, station, station_path, zone_spot
from scene import comp, pad, ref, world_label

# Prices grow by GROWTH from one level to the next up to level GROWTH_UNTIL, and by LATE_GROWTH after
# it: the late levels add cells and furniture, which carry no more prisoners than before, so their
# prices stay near what the road earns in a couple of minutes. Within a level the zones in reveal
# order rise evenly from the level's base to its dearest, which costs 1 + SPAN times the base however
# many zones the level has, and the zone that opens the next level costs GATE times the base.
BASE_PRICE = 40
GROWTH = 1.5
GROWTH_UNTIL = 6
LATE_GROWTH = 1.1
SPAN = 1.5
GATE = 3.5
ROOM = 1.5  # the upgrades room is the map-wide tutorial's second milestone: bought while prisoners still come

# Level -> its zones in reveal order: (station the zone unlocks, kind, shown from the start).
# Level 8 reveals nothing by itself, so all its zones are shown.
ZONES = {
    1: [("Shower", "shop", True), ("UniformCounter", "shop", True), ("ShowerCubicle2", "shop", False),
        ("UniformCounter2", "shop", False)],
    2: [("Canteen", "shop", True), ("Kitchen2", "shop", False), ("CanteenCounter2", "shop", False),
        ("CanteenTables", "shop", False), ("CanteenTv", "shop", False)],
    3: [("IdDesk", "shop", True), ("ShowerCubicle3", "shop", False), ("IdDesk2", "shop", False),
        ("OfficeArchive", "shop", False)],
    4: [("CellA1", "cell", True), ("CellA2", "cell", False), ("CellA3", "cell", False), ("CellA4", "cell", False)],
    5: [("Library", "shop", True), ("CellB1", "cell", False), ("CellB2", "cell", False), ("CellB3", "cell", False),
        ("CellB4", "cell", False), ("CanteenCounter3", "shop", False)],
    6: [("Infirmary", "shop", True), ("InfirmaryBeds", "shop", False), ("InfirmaryCounter2", "shop", False)],
    7: [("Laundry2", "shop", True), ("UniformCounter3", "shop", False), ("CellC1", "cell", False),
        ("CellC2", "cell", False), ("CellC3", "cell", False), ("CellC4", "cell", False)],
    8: [("Yard", "shop", True), ("CellD1", "cell", True), ("CellD2", "cell", True), ("CellD3", "cell", True),
        ("CellD4", "cell", True), ("Monument", "shop", True)],
}
# The rooms a level sells, and the level's room zone.
ROOMS = {2: "UpgradesRoom", 4: "HiringRoom"}
# Whether the zone that opens level N is in view as soon as the level below it is open: levels 5, 7
# and 8 are brought into view by the levels below them (the end of the map-wide tutorial, the first
# purchase of levels 6 and 7).
GATE_SHOWN = {2: True, 3: True, 4: True, 5: False, 6: True, 7: False, 8: False}
# Assistants hired in buy zones by the stacking assistants' posts: (post, level, number hired).
ASSISTANT_ZONES = [("StackingAssistant1", 4, 1), ("StackingAssistant2", 4, 2), ("StackingAssistant3", 6, 3),
                   ("StackingAssistant4", 6, 4)]
ASSISTANT_PRICE = 2
ASSISTANT_STEP = 0.5

SAVES = "/Saves"
ZONE_SIZE = 2.6


def level_base(level):
    early = min(level, GROWTH_UNTIL)
    return BASE_PRICE * GROWTH ** (early - 1) * LATE_GROWTH ** (level - early)


def nice(price):
    """Two significant figures: 40, 64, 100, 260, 1300."""
    digits = len(str(int(price))) - 2
    unit = 10 ** max(digits, 0)
    return max(int(round(price / unit)) * unit, 1)


def zone_price(level, index):
    return nice(level_base(level) * (1 + SPAN * index / (len(ZONES[level]) - 1)))


def gate_price(level):
    """The price of the zone that opens `level`, sold in the level below."""
    return nice(level_base(level - 1) * GATE)


def assistant_price(number):
    """Each assistant costs more than the one before, from twice the base of its level on."""
    _, level, _ = ASSISTANT_ZONES[number - 1]
    first = min(n for _, l, n in ASSISTANT_ZONES if l == level)
    return nice(level_base(level) * ASSISTANT_PRICE * (1 + ASSISTANT_STEP * (number - first)))


def level_path(level):
    return f"/Prison/Level{level}"


def zone_path(level, name):
    return f"{level_path(level)}/Zones/{name}"


def build(scene, prison):
    scene.material("BuyZone", [0.25, 0.7, 0.95, 1])
    scene.material("LevelZone", [0.95, 0.8, 0.2, 1])
    build_saves(scene)
    for level in LEVELS:
        prison.child(f"Level{level}").add("Zones")
    for level, zones in ZONES.items():
        for index, (target, kind, shown) in enumerate(zones):
            buy_zone(prison, level, target, kind, zone_price(level, index), shown)
    for level, room in ROOMS.items():
        room_zone(prison, level, room, nice(level_base(level) * ROOM))
    for post, level, number in ASSISTANT_ZONES:
        assistant_zone(prison, level, post, number, assistant_price(number))
    for level in LEVELS:
        if level > 1:
            level_zone(prison, level)
        map_level(prison, level)


def build_saves(scene):
    saves = scene.root("Saves")
    saves.with_(
        comp("PlayerSavePresenter", _guid="PlayerSaves", _stackPresenter=ref("/Player", "PlayerStackPresenter"),
             _playerAgent=ref("/Player"), _softCurrencyHolder=ref("/Player")),
        comp("AssistantsSavePresenter", _guid="AssistantsSaves", _softCurrencyHolder=ref("/Player")),
        comp("TutorialSavePresenter", _guid="TutorialProgress"))


def zone_node(prison, level, name, position, price, shown, material="BuyZone"):
    """A zone's object with its volume, pad, fill ring and price tag; the kind goes on it after."""
    zones = prison.find(f"Level{level}/Zones")
    node = zones.add(name, position=[position[0], 0, position[1]], active=shown)
    node.with_(comp("Volume", _size=[ZONE_SIZE, 2, ZONE_SIZE], _centre=[0, 1, 0], _isTrigger=True),
               comp("SoftCurrencyHolderTrigger"))
    pad(node, ZONE_SIZE, material)
    ring = node.add("Ring", position=[0, 0.04, 0], rotation=[90, 0, 0])
    ring.with_(comp("Canvas", _space="World", _worldUnitsPerPixel=0.01), comp("UiRect", _size=[200, 200]))
    ring.add("Fill").with_(comp("UiRect", _size=[200, 200]), comp("Image", _colour=[1, 1, 1, 0.3], _fillAmount=1))
    tag = world_label(node, f"${price}", name="Tag", height=1.2, size=(320, 130), font=110)
    tag.with_(comp("BuyZoneView", _currentCost=ref("Text")))
    node.add("Outline", position=[0, 0.03, 0])
    return node


def presenter(kind, name, price, **settings):
    return comp(kind, _guid=f"BuyZone/{name}", _totalCost=price, _trigger=ref("."), _view=ref("Tag"),
                _unlockable=settings.pop("_unlockable", ref(".")), _image=ref("Ring/Fill"), **settings)


def buy_zone(prison, level, target, kind, price, shown):
    node = zone_node(prison, level, target, zone_spot(target), price, shown)
    node.with_(presenter("NormalBuyZonePresenter", target, price))
    if kind == "cell":
        node.with_(comp("UnlocableCellZone", _cell=ref(station_path(target))))
    else:
        node.with_(comp("UnlockableShopZone", _shopAndFactoryRoot=ref(station_path(target))))


def room_zone(prison, level, room, price):
    node = zone_node(prison, level, room, station(room), price, True)
    inside = station_path(room) + "/Trigger"
    node.with_(presenter("RoomBuyZone", room, price, _locks=[], _outline=ref("Outline")),
               comp("UnlockableShopZone", _shopAndFactoryRoot=ref(inside)))


def assistant_zone(prison, level, post, number, price):
    x, z = station(post)
    node = zone_node(prison, level, post, (x, z - 2.5), price, False)
    node.with_(presenter("AssistantBuyZone", post, price, _unlockable=ref(station_path(post), "UnlockableAssistant"),
                         _outline=ref("Outline"), _number=number,
                         _assistantsSavePresenter=ref(SAVES, "AssistantsSavePresenter")))
    prison.find(station_path(post)[len("/Prison/"):]).with_(comp("UnlockableAssistant"))


def level_zone(prison, level):
    """The zone in level-1 that opens `level`: the player's walkable mask becomes levels 1..level."""
    name = f"Level{level}Gate"
    price = gate_price(level)
    node = zone_node(prison, level - 1, name, LEVEL_GATES[level], price, GATE_SHOWN[level], "LevelZone")
    node.with_(presenter("LevelBuyZone", name, price, _unlockable=ref(level_path(level), f"Level{level}"),
                         _navMeshMaskId=level_mask(level), _buyZoneLevelLocated=level - 1,
                         _meshRendererUnlockables=[ref(floor_path(level), "MeshRenderer")],
                         _unlockedMaterial=floor_material(level), _objectToTurnOff=ref(fence_path(level)),
                         _playerSavePresenter=ref(SAVES, "PlayerSavePresenter"), _outline=ref("Outline")))


def map_level(prison, level):
    node = prison.child(f"Level{level}")
    settings = {
        "BuyZones": [ref(zone_path(level, target), "NormalBuyZonePresenter") for target, _, _ in ZONES[level]],
        "NextZones": [],
    }
    if level in ROOMS:
        room = ROOMS[level]
        settings["Room"] = ref(zone_path(level, room), "RoomBuyZone")
        settings["RoomEnvirnoment"] = ref(station_path(room), "RoomEnvironment")
    if level + 1 in LEVEL_GATES:
        settings["NextLevel"] = ref(zone_path(level, f"Level{level + 1}Gate"), "LevelBuyZone")
    if level == 1:
        settings["_trashZone"] = ref(station_path("TrashZone"), "TrashZone")
    node.with_(comp(f"Level{level}", **settings))
