"""Guidance: the guide arrows of the map-wide tutorial (0..9, hidden at the start), its doors (door 0
between the shower hall and the laundry, door 1 by the gate to cell block A, which the tutorial opens
with the third level zone), the first tutorial, the map-wide tutorial, the HUD arrow over the player,
the overview mover and the camera switcher.

The map-wide tutorial points at stations other modules build; a reference to a component is only
written once that component stands in the map (`component_ref`), so the map stays sound while the
stations are wired in one by one."""

import assistants
from places import station, station_path
from scene import box, comp, pad, ref
from stations import place

# Arrow index -> the station it stands over, in the order a new game shows them: stand on the
# shower's floor; the shower's pile; pick up uniforms, put them on the shelf; the upgrades room
# (twice: bought, then the speed upgrade); pick up meal trays, put them on the shelf; the canteen's
# pile; the first cell's zone.
ARROWS = {0: "ShowerFloor", 1: "ShowerMoney", 2: "LaundryProducer", 3: "UniformCounterShelf", 4: "UpgradesRoom",
          5: "UpgradesRoom", 6: "KitchenProducer", 7: "CanteenShelf", 8: "CanteenMoney", 9: "CellA1"}
DOORS = {"Door0": True, "Door1": False}  # door -> its doorway trigger is on at the start
# The shops whose served prisoners are the tutorial's milestones, in order: one per level. A milestone
# is an arrival at the shop's onward point (`<Shop>Out`), the hand-over queue a served prisoner is
# sent to; the shop's line is filled by the distributor before it, which counts no arrivals.
TARGET_POOLS = ["UniformCounter", "Canteen", "IdDesk"]
LEVEL_GATES = ["/Prison/Level1/Zones/Level2Gate", "/Prison/Level2/Zones/Level3Gate", "/Prison/Level3/Zones/Level4Gate"]
# Every stacking assistant: the first is popped up by the tutorial's step, the others (levels 4 and
# 6) once it is bought, and all of them at the load of a finished tutorial.
ASSISTANT_POSTS = assistants.STACKING
GLOBAL = "/Prison/Guidance/GlobalTutorial"


def build(scene, prison):
    scene.material("GuideArrow", [1.0, 0.55, 0.1, 1])
    guidance = prison.add("Guidance")
    for index, target in ARROWS.items():
        x, z = station(target)
        arrow = guidance.add(f"Arrow{index}", position=[x, 3.2, z], rotation=[45, 0, 45], active=False)
        box(arrow, [0.7, 0.7, 0.7], "GuideArrow")
    # No wall stands between the halls these doors join, so they carry only their doorway (the
    # tutorial switches it) and no panel that would block the open floor.
    for name, doorway_on in DOORS.items():
        door = place(prison, name, "Door", [3.0, 0.1, 0.4])
        door.add("Doorway", active=doorway_on).with_(
            comp("Volume", _size=[3.0, 2, 1.6], _centre=[0, 1, 0], _isTrigger=True), comp("Trigger"))
        door.with_(comp("Door", _trigger=ref("Doorway", "Trigger")))


def find(scene, path):
    try:
        return scene.find(path)
    except KeyError:
        return None


def component_ref(scene, path, kind):
    """A reference to the `kind` component on the object at `path`, or to the first one below it;
    None while the map has none there."""
    node = find(scene, path)
    if node is None:
        return None
    stack = [node]
    while stack:
        n = stack.pop(0)
        if any(c["type"] == kind for c in n.components):
            return ref(n.path, kind)
        stack.extend(n.children)
    return None


def settings_of(scene, path, kind):
    node = find(scene, path)
    for c in node.components if node else []:
        if c["type"] == kind:
            return c.setdefault("settings", {})
    return None


def wire_first_tutorial(scene, prison):
    """The first tutorial, written after the zones it points at: arrow 0 over the money pile (hidden
    for good once the player steps onto it), arrow 1 over the shower's buy zone, outline 0 pulsing
    round the pile, the dark overlay it fades out, and the bus, the prisoner pool and the trash zone
    hidden until the shower is bought."""
    scene.material("GuideArrow", [1.0, 0.55, 0.1, 1])
    scene.material("GuideOutline", [1.0, 0.85, 0.2, 0.6])
    node = prison.child("Guidance").add("FirstTutorial")
    pile_path = station_path("TutorialMoney")
    prison.find(pile_path[len("/Prison/"):]).with_(comp("TutorialMoney"))
    arrows = []
    for index, target in enumerate(("TutorialMoney", "Shower")):
        x, z = station(target)
        arrow = node.add(f"Arrow{index}", position=[x, 3.2, z], rotation=[45, 0, 45], active=index == 0)
        box(arrow, [0.7, 0.7, 0.7], "GuideArrow")
        arrows.append(ref(arrow.path))
    px, pz = station("TutorialMoney")
    outline = node.add("Outline0", position=[px, 0.05, pz])
    pad(outline, 3.2, "GuideOutline")
    outline.with_(comp("Volume", _size=[2.6, 2, 2.6], _centre=[0, 1, 0], _isTrigger=True), comp("Trigger"),
                  comp("ArrowStateChanger", _arrow=arrows[0]))
    for hidden in ("Level1/Stations/Bus", station_path("PrisonerPool")[len("/Prison/"):]):
        prison.find(hidden).active = False
    overlay = scene.find("/Hud").add("TutorialOverlay").with_(
        comp("UiRect", _anchor=[0.5, 0.5], _size=[8000, 8000]), comp("Image", _colour=[0, 0, 0, 0.35]))
    node.with_(comp(
        "Tutorial", _showerZone=ref("/Prison/Level1/Zones/Shower", "NormalBuyZonePresenter"),
        _trashZone=ref(station_path("TrashZone"), "TrashZone"), _prisonersManager=ref(station_path("PrisonerPool")),
        _arrows=arrows, _outlines=[ref(outline.path)], _duration=1.0, _durationForOutlines=0.5,
        _scaleTarget=[1.2, 1.2, 1.2], _background=ref(overlay.path, "Image"),
        _playerSavePresenter=ref("/Saves", "PlayerSavePresenter"), _tutorialMoney=ref(pile_path, "TutorialMoney"),
        _bus=ref("/Prison/Level1/Stations/Bus")))


def wire_global_tutorial(scene, prison):
    """The map-wide tutorial with everything it listens to, the HUD arrow over the player, the
    overview mover and the camera switcher; the bus and levels 1 to 4 listen to its end."""
    guidance = prison.child("Guidance")
    arrows = [ref(f"/Prison/Guidance/Arrow{i}") for i in ARROWS]
    settings = {
        "_tutorial": ref("/Prison/Guidance/FirstTutorial", "Tutorial"),
        "_doors": [ref(station_path(name), "Door") for name in DOORS],
        "_arrows": arrows,
        "_showerMoneySpawner": component_ref(scene, station_path("ShowerMoney"), "MoneySpawner"),
        "_exitClothQueue": component_ref(scene, station_path("ExitCounter"), "ExitClothQueueContainer"),
        "_cell": component_ref(scene, station_path("CellA1"), "Cell"),
        "_cellQueueContainer": component_ref(scene, station_path("CellA1"), "CellQueueContainer"),
        "_cameraSwitcher": ref("/CameraRig/Switcher", "CameraSwitcher"),
        "_delayCompleted": 2.0,
        "_playerStackPresenter": ref("/Player", "PlayerStackPresenter"),
        "_tutorialSavePresenter": ref("/Saves", "TutorialSavePresenter"),
        "_upgradesShop": ref("/Hud/UpgradesPanel", "UpgradesShop"),
        "_scaleTarget": [1.2, 1.2, 1.2],
        "_durationForOutlines": 0.5,
        "_targetPools": [r for r in (component_ref(scene, f"{station_path(shop)}/{shop}Out", "Distributor")
                                     for shop in TARGET_POOLS) if r],
        "_levelBuyZones": [ref(path, "LevelBuyZone") for path in LEVEL_GATES],
        "_cellBuyZone": ref("/Prison/Level4/Zones/CellA1", "NormalBuyZonePresenter"),
        "_hrBuyZone": ref("/Prison/Level4/Zones/HiringRoom", "RoomBuyZone"),
        "_upBuyZone": ref("/Prison/Level2/Zones/UpgradesRoom", "RoomBuyZone"),
        "_assistants": [r for r in (component_ref(scene, station_path(post), "StackingAssistent")
                                    for post in ASSISTANT_POSTS) if r],
        "_assistantBuyZones": [ref(assistants.zone_path(post), "AssistantBuyZone") for post in ASSISTANT_POSTS],
    }
    guidance.add("GlobalTutorial").with_(comp("GlobalTutorial", **{k: v for k, v in settings.items() if v is not None}))
    listen_to_the_end(scene)
    build_players_gui(scene)
    guidance.add("AllView").with_(comp("AllView", _followMover=ref("/CameraRig/OverviewPoint"),
                                       _targetPosition=ref("/CameraRig/OverviewTarget"),
                                       _globalTutorial=ref(GLOBAL, "GlobalTutorial"), _duration=3.0, _delay=0.0))
    build_camera_switcher(scene)
    build_shop_icons(scene)


def build_shop_icons(scene):
    """Two HUD icons that pulse from the first visit of their room until its first purchase: the
    speed upgrade (upgrades room) and the first hire (hiring room)."""
    icons = scene.find("/Hud").add("ShopIcons")
    for index, (name, text, colour) in enumerate((("SpeedIcon", "Speed", [0.2, 0.6, 0.95, 0.9]),
                                                  ("HireIcon", "Hire", [0.95, 0.55, 0.75, 0.9]))):
        icon = icons.add(name).with_(
            comp("UiRect", _anchor=[0, 1], _position=[90, -230 - 120 * index], _size=[140, 90]),
            comp("Image", _colour=colour))
        icon.add("Text").with_(comp("UiRect", _size=[140, 90]), comp("TextField", _text=text, _fontSize=40))
    icons.with_(comp("IconAnimator", _targetScale=0.25, _duration=0.4,
                     _assistantsSave=ref("/Saves", "AssistantsSavePresenter"),
                     _playerSavePresenter=ref("/Saves", "PlayerSavePresenter"),
                     _icons=[ref("SpeedIcon"), ref("HireIcon")],
                     _hrTrigger=ref(station_path("HiringRoom") + "/Trigger", "Trigger"),
                     _upgradesTrigger=ref(station_path("UpgradesRoom") + "/Trigger", "Trigger"),
                     _assistantsShop=component_ref(scene, "/Hud/Rooms", "AssistantsShop"),
                     _upgradesShop=ref("/Hud/UpgradesPanel", "UpgradesShop")))


def listen_to_the_end(scene):
    for level in range(1, 5):
        settings_of(scene, f"/Prison/Level{level}", f"Level{level}")["_globalTutorial"] = ref(GLOBAL, "GlobalTutorial")
    bus = settings_of(scene, "/Prison/Level1/Stations/Bus", "Bus")
    if bus is not None:
        bus["_globalTutorial"] = ref(GLOBAL, "GlobalTutorial")


def build_players_gui(scene):
    """The arrow over the player: a pivot the rotator turns toward the target, and the arrow in front
    of it along the pivot's forward axis, grown and shrunk by the HUD arrow."""
    gui = scene.root("PlayersGUI")
    pivot = gui.add("Pivot")
    arrow = pivot.add("Arrow", position=[0, 0, 1.6], scale=[0, 0, 0]).with_(comp("UiGroup", _opacity=0))
    box(arrow.add("Shape"), [0.3, 0.1, 0.9], "GuideArrow")
    pivot.with_(comp("GUIRotator", _arrow=ref(".")))
    gui.with_(comp("PlayersGUI", _globalTutorial=ref(GLOBAL, "GlobalTutorial"), _arrow=ref("Pivot/Arrow", "UiGroup"),
                   _gUIRotator=ref("Pivot", "GUIRotator"), _objectForFollow=ref("/Player"),
                   _followOffset=[0, 0.7, 0], _hiddenDistance=1.5))


def build_camera_switcher(scene):
    """The switcher on an object of its own: switched off after a finished tutorial, it leaves the
    cameras (and the player's, live) as they are."""
    import player
    cameras = [ref(f"/CameraRig/{name}", "VirtualCamera") for name, _ in player.VIRTUAL_CAMERAS]
    settings = {
        "_virtualCameras": cameras,
        "_globalTutorial": ref(GLOBAL, "GlobalTutorial"),
        "_delayChangeCamera": 3.0,
        "_joystick": ref("/Joystick", "Joystick"),
        "_upgradesShop": ref("/Hud/UpgradesPanel", "UpgradesShop"),
        "_upPanel": ref("/Hud/UpgradesPanel"),
        "_queueContainer": component_ref(scene, station_path("CellA1"), "CellQueueContainer"),
        "_cell": component_ref(scene, station_path("CellA1"), "Cell"),
        "_assistantBuyZone": ref("/Prison/Level4/Zones/StackingAssistant1", "AssistantBuyZone"),
    }
    scene.find("/CameraRig").add("Switcher").with_(
        comp("CameraSwitcher", **{k: v for k, v in settings.items() if v is not None}))
