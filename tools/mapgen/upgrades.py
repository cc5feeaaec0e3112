"""The upgrades panel on the HUD: the capacity and speed buttons with their price texts, the covers
shown while the balance cannot pay, a level bar per ladder, the exit button and the parts of the
guided first visit (a dimming background, an arrow at the speed button); the two ladders as data
assets. The rooms menu shows the panel while the player stands in the upgrades room."""

from scene import comp, ref

PANEL = "/Hud/UpgradesPanel"
# (level, value, price) of each step; the player starts with capacity 5 and speed 5 (player.py).
# The top steps come after the last level opens: faster, fuller hands are what still raises the
# income once every station is bought.
CAPACITY_LADDER = [(1, 7, 0), (2, 9, 150), (3, 12, 600), (4, 14, 900), (5, 16, 1100), (6, 18, 1200)]
SPEED_LADDER = [(1, 6, 0), (2, 7, 200), (3, 8, 800), (4, 9, 1000), (5, 10, 1100), (6, 11, 1200)]
BAR_WIDTH = 360
BUTTON_SIZE = [420, 300]


def rect(anchor, position, size):
    return comp("UiRect", _anchor=anchor, _position=position, _size=size)


def text(node, name, value, position, size, font):
    return node.add(name).with_(rect([0.5, 0.5], position, size), comp("TextField", _text=value, _fontSize=font))


def ladder_assets(scene, kind, steps, prefix=""):
    names = []
    for level, value, price in steps:
        name = f"{prefix}{kind}{level}"
        scene.assets.setdefault(kind, {})[name] = {"_level": level, "_value": value, "_price": price}
        names.append(name)
    return names


def column(panel, name, label, x, colour):
    """One ladder's column: its label, its button (price text and cover inside) and its level bar."""
    text(panel, name + "Label", label, [x, 250], [440, 80], 56)
    button = panel.add(name + "Button").with_(
        rect([0.5, 0.5], [x, 40], BUTTON_SIZE), comp("Image", _colour=colour), comp("Button"))
    text(button, "Price", "", [0, 0], BUTTON_SIZE, 80)
    button.add("Cover").with_(rect([0.5, 0.5], [0, 0], BUTTON_SIZE), comp("Image", _colour=[0.05, 0.05, 0.08, 0.7]))
    panel.add(name + "BarBack").with_(rect([0.5, 0.5], [x, -180], [BAR_WIDTH, 36]),
                                     comp("Image", _colour=[0.2, 0.22, 0.28, 1]))
    panel.add(name + "Bar").with_(rect([0.5, 0.5], [x, -180], [0, 36]), comp("Image", _colour=[0.35, 0.85, 0.45, 1]))
    return button


def shop_panel(scene, path, title, capacity_ladder, speed_ladder, prefix=""):
    """A shop panel with a capacity and a speed ladder (the upgrades room's, the hiring room's):
    fills the panel at `path` and returns the settings both shops share, as paths from the root.
    Both ladders have the same number of steps; each fills its bar by an equal share."""
    assert len(capacity_ladder) == len(speed_ladder)
    steps = len(capacity_ladder)
    panel = scene.find(path)
    panel.components = []
    panel.with_(rect([0.5, 0], [0, 620], [1000, 820]), comp("Image", _colour=[0.1, 0.12, 0.16, 0.9]))
    panel.add("Background").with_(rect([0.5, 0.5], [0, 0], [1000, 820]), comp("Image", _colour=[0, 0, 0, 0.35]))
    if not any(c.name == "Title" for c in panel.children):
        text(panel, "Title", title, [0, 350], [600, 90], 64)
    column(panel, "Capacity", "Capacity", -240, [0.95, 0.6, 0.1, 1])
    speed = column(panel, "Speed", "Speed", 240, [0.2, 0.6, 0.95, 1])
    speed.with_(comp("AnimationController", _controller="UpgradeIcon"))
    panel.add("Arrow").with_(rect([0.5, 0.5], [240, -290], [90, 120]), comp("Image", _colour=[1, 0.85, 0.2, 1]))
    exit_button = panel.add("Exit").with_(rect([1, 1], [-70, -70], [110, 110]),
                                          comp("Image", _colour=[0.8, 0.2, 0.2, 1]), comp("Button"))
    text(exit_button, "X", "X", [0, 0], [110, 110], 64)

    def at(part, component=None):
        return ref(f"{path}/{part}", component)

    return dict(
        _capacityButton=at("CapacityButton"), _fillCapacityImage=at("CapacityBar"),
        _capacityPriceText=at("CapacityButton/Price"),
        _capacityUpgrades=ladder_assets(scene, "CapacityUpgrade", capacity_ladder, prefix),
        _imageForBlockCapacity=at("CapacityButton/Cover"), _speedButton=at("SpeedButton"),
        _fillSpeedImage=at("SpeedBar"), _speedPriceText=at("SpeedButton/Price"),
        _speedUpgrades=ladder_assets(scene, "SpeedUpgrade", speed_ladder, prefix),
        _imageForBlockSpeed=at("SpeedButton/Cover"), _defaultSize=BUTTON_SIZE, _arrowUI=at("Arrow"),
        _background=at("Background"), _exitButton=at("Exit"), _imageFillWidthStep=BAR_WIDTH / steps, _upgradesMaxLevel=steps)


def build(scene, prison):
    shared = shop_panel(scene, PANEL, "Upgrades", CAPACITY_LADDER, SPEED_LADDER)
    scene.find(PANEL).with_(comp(
        "UpgradesShop", _stackPresenter=ref("/Player", "PlayerStackPresenter"), _playerAgent=ref("/Player"),
        _tutorialIconAnimation=ref(PANEL + "/SpeedButton"),
        _playerSavePresenter=ref("/Saves", "PlayerSavePresenter"), **shared))
