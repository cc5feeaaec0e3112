"""The upgrades room and the hiring room: a floor patch with low walls, the decoration that pops
in when the room is bought, the floor trigger that opens the room's panel, and the arrow."""

from places import ROOMS, station_path
from scene import box, comp, ref
from stations import place

ROOM_TINT = [0.78, 0.72, 0.55, 1]
MENU = "/Hud/Rooms"


def build(scene, prison):
    build_rooms(scene, prison)
    build_menu(scene)


def build_rooms(scene, prison):
    scene.material("RoomFloor", ROOM_TINT)
    for name, (x0, z0, x1, z1) in ROOMS.items():
        room = place(prison, name, None, None)
        room.with_(comp("RoomEnvironment", _environment=ref("Environment"), _arrow=ref("Arrow")))
        box(room.add("Floor", position=[0, 0.01, 0]), [x1 - x0 - 0.4, 0.02, z1 - z0 - 0.4], "RoomFloor")
        env = room.add("Environment", active=False)
        for i, (dx, dz) in enumerate([(-2, 1.5), (2, 1.5), (-2, -1.5), (2, -1.5)]):
            box(env.add(f"Prop{i}", position=[dx, 0.4, dz]), [1.2, 0.8, 0.8], "Decor")
        room.add("Arrow", position=[0, 3, 0], active=False)
        room.add("Trigger", active=False).with_(
            comp("Volume", _size=[x1 - x0 - 1, 2, z1 - z0 - 1], _centre=[0, 1, 0], _isTrigger=True),
            comp("Trigger"))


def build_menu(scene):
    """The rooms' panels on the HUD (hidden until the player walks in) and the menu that opens them."""
    hud = scene.find("/Hud")
    for panel, title in (("HiringPanel", "Hire"), ("UpgradesPanel", "Upgrades")):
        node = hud.add(panel, active=False)
        node.with_(comp("UiRect", _anchor=[0.5, 0], _position=[0, 260], _size=[420, 300]),
                   comp("Image", _colour=[0.1, 0.12, 0.16, 0.85]))
        node.add("Title").with_(comp("UiRect", _anchor=[0.5, 1], _position=[0, -40], _size=[400, 70]),
                                comp("TextField", _text=title, _fontSize=56))
    hud.add(MENU.rsplit("/", 1)[1]).with_(comp(
        "RoomsMenu", _hrPanel=ref("/Hud/HiringPanel"), _upgradesPanel=ref("/Hud/UpgradesPanel"),
        _hrTrigger=ref(station_path("HiringRoom") + "/Trigger", "Trigger"),
        _upgradesTrigger=ref(station_path("UpgradesRoom") + "/Trigger", "Trigger")))
