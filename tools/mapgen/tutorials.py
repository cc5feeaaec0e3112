"""Guidance: the arrows the tutorials show (0..9, hidden at the start) and the map-wide tutorial's
doors: door 0 between the shower hall and the laundry, door 1 by the gate to cell block A, which
the tutorial opens with the third level zone."""

from places import station, station_path
from scene import box, comp, pad, ref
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
