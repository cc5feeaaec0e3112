"""The player, the camera that follows it from the corner of the map, the joystick and the HUD."""

from places import PLAYER_START, level_mask
from scene import comp, ref, to_world

PLAYER_SPEED = 5
PLAYER_CAPACITY = 5
# Items the player carries: the stackable layers of the goods (layers 4..8, see shops.py).
PLAYER_LAYERS = sum(1 << layer for layer in range(4, 9))
CAMERA_HEIGHT = 14
# Half the screen's height in world units: a portrait screen then shows about 20 units across.
ORTHO_SIZE = 18
CAMERA_BACK = 9.15  # along each world axis: the camera looks along the diagonal (+x, +z)
# How far up the screen (plan units) the camera looks past the player: the road below the player
# needs less of the screen than the building above.
CAMERA_LEAD = 5


# The view's virtual cameras, by the index the camera switcher gives them, and what each follows
# (None: set while playing). The live one (priority 1) places the main camera; the brain blends.
VIRTUAL_CAMERAS = [("PlayerCam", "/Player"), ("TargetCam", None),
                   ("AssistantCam", "/Prison/Level4/Stations/StackingAssistant1"), ("PrisonerCam", None),
                   ("OverviewCam", "/CameraRig/OverviewPoint"), ("BusCam", "/Prison/Level1/Stations/Bus")]
CAMERA_BLEND = 1.0
# Where the overview's follow point glides to once the map-wide tutorial is over: the middle of the map.
OVERVIEW_TARGET = (0, 45)


def build_camera_rig(scene, start, look):
    """The virtual cameras under /CameraRig, each looking at the map from the corner as the main
    camera does, and the overview's follow point with its destination."""
    offset = [look[0] - CAMERA_BACK - start[0], CAMERA_HEIGHT, look[2] - CAMERA_BACK - start[2]]
    rig = scene.root("CameraRig")
    rig.add("OverviewPoint", position=to_world(*PLAYER_START))
    rig.add("OverviewTarget", position=to_world(*OVERVIEW_TARGET))
    for index, (name, follow) in enumerate(VIRTUAL_CAMERAS):
        settings = {"_priority": 1 if index == 0 else 0, "_offset": offset, "_blendTime": CAMERA_BLEND}
        if follow:
            settings["_follow"] = ref(follow)
        rig.add(name, position=[start[0] + offset[0], CAMERA_HEIGHT, start[2] + offset[2]],
                rotation=[52, 45, 0]).with_(comp("VirtualCamera", **settings))


def build(scene):
    scene.material("Player", [0.15, 0.35, 0.95, 1])
    start = to_world(*PLAYER_START)
    look = to_world(PLAYER_START[0], PLAYER_START[1] + CAMERA_LEAD)
    camera = scene.root("Main Camera", position=[look[0] - CAMERA_BACK, CAMERA_HEIGHT, look[2] - CAMERA_BACK],
                        rotation=[52, 45, 0])
    camera.with_(comp("Camera", _projection="Orthographic", _orthographicSize=ORTHO_SIZE))
    build_camera_rig(scene, start, look)
    scene.root("Joystick").with_(comp("Joystick", _radius=110))

    player = scene.root("Player", position=start, rotation=[0, 45, 0])
    hands = ref("Hands", "PlayerStackView")
    player.with_(
        comp("MeshRenderer", _shape="Capsule", _size=[0.8, 1.8, 0.8], _materials=["Player"]),
        comp("Volume", _shape="Capsule", _centre=[0, 0.9, 0], _radius=0.4, _height=1.8),
        comp("NavAgent", _speed=PLAYER_SPEED, _acceleration=40, _angularSpeed=720, _radius=0.4, _height=1.8,
             _autoBraking=False, _areaMask=level_mask(1)),
        comp("PlayerCollision"),
        comp("SoftCurrencyHolder"),
        comp("PlayerStackPresenter", _view=hands, _capacity=PLAYER_CAPACITY, _stackableTypes={"_value": PLAYER_LAYERS}),
        comp("PlayerMovement", _joystick=ref("/Joystick")),
        comp("AnimationController", _controller="Player"),
        comp("PlayerAnimator", _joystick=ref("/Joystick"), _animator=ref(".")),
        comp("HandStateHandler", _stackView=hands),
        comp("Mover"),
        comp("PhysStackHolder", _stackView=hands, _viewPoint=ref("Hands"), _offset=0.2),
    )
    player.add("Hands", position=[0, 1.1, 0.5]).with_(
        comp("PlayerStackView", _container=ref("."), _animationDuration=0.15))

    hud = scene.root("Hud").with_(comp("Canvas"))
    money = hud.add("Money").with_(
        comp("UiRect", _anchor=[0.5, 1], _position=[0, -110], _size=[420, 120]),
        comp("Image", _colour=[0, 0, 0, 0.45]))
    money.add("Text").with_(
        comp("TextField", _text="$0", _fontSize=80),
        comp("SmoothTextValue", _duration=0.5, _minValueChanges=5),
        comp("MoneyView", _text=ref("."), _smoothTextValue=ref("."), _playerBalance=ref("/Player")))
    return player
