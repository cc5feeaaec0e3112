"""The ad layer in the prison: the ad settings and the ad manager, the timed ads with the treasure
box's tap game, the suitcase prop with its offer, and the rate-us button on the HUD."""

from scene import comp, ref
from stations import place

FULL = [1080, 1920]
STORE_PAGE = "https://play.google.com/store/apps/details?id=com.brenvik.gaolkeeper"
SUITCASE_SIZE = [1.0, 0.7, 0.5]


def ui(parent, name, position, size, *components, active=True, anchor=None):
    """An interface element of `parent`: its rectangle and its components."""
    rect = comp("UiRect", _position=position, _size=size)
    if anchor:
        rect["settings"]["_anchor"] = anchor
    return parent.add(name, active=active).with_(rect, *components)


def text(content, size, colour=None):
    settings = {"_text": content, "_fontSize": size}
    if colour:
        settings["_colour"] = colour
    return {"type": "TextField", "settings": settings}


def button(parent, name, position, size, colour, target, method, caption, font=56, anchor=None):
    """A button that sends `method` to `target` when clicked."""
    node = ui(parent, name, position, size, comp("Image", _colour=colour), comp("Button"),
              comp("ButtonMessage", _target=ref(target), _method=method), anchor=anchor)
    ui(node, "Label", [0, 0], [size[0] - 20, size[1] - 20], text(caption, font))
    return node


def treasure_box(scene):
    """The timed ads, and under them the box panel of each screen orientation (landscape, portrait)."""
    root = scene.root("TreasureBox").with_(
        comp("TreasureBox", boxEnabled=True, boxFirstTime=180, boxRepeatTime=120, adEnabled=True, adFirstTime=45,
             adRepeatTime=45))
    for name, card in (("Landscape", [1000, 700]), ("Portrait", [900, 900])):
        panel = root.add(name, active=False).with_(
            comp("Canvas", _sortOrder=100), comp("UiRect", _size=FULL),
            comp("TreasureBoxManager", BoxSlider=ref("Bar", "Slider"), MaxValue=10, LostSpeed=2, Increment=1))
        ui(panel, "Dim", [0, 0], FULL, comp("Image", _colour=[0, 0, 0, 0.6]))
        ui(panel, "Card", [0, 0], card, comp("Image", _colour=[0.45, 0.28, 0.12, 1]))
        ui(panel, "Title", [0, 300], [860, 120], text("宝箱", 80, [1, 0.85, 0.3, 1]))
        ui(panel, "Bar", [0, 60], [700, 60], comp("Slider", _min=0, _max=10, _value=0))
        button(panel, "Tap", [0, -180], [520, 170], [0.95, 0.7, 0.15, 1], "..", "OnClickOpenBox", "点击!", font=72)


def suitcase_offer(hud):
    """The suitcase's panel on the HUD: a video for $1000, or close."""
    offer = ui(hud, "SuitcasePanel", [0, 0], FULL,
               comp("SuitcasePanel", _holder=ref("/Player"), bkg=ref("Bkg"), panel=ref("Panel")))
    ui(offer, "Bkg", [0, 0], FULL, comp("Image", _colour=[0, 0, 0, 0.6]), active=False)
    panel = ui(offer, "Panel", [0, 0], [900, 760], comp("Image", _colour=[0.18, 0.22, 0.32, 1]), active=False)
    ui(panel, "Title", [0, 250], [860, 120], text("手提箱  $1000", 64, [1, 0.85, 0.3, 1]))
    button(panel, "Watch", [0, 20], [640, 160], [0.25, 0.7, 0.35, 1], "../..", "Get1000Money", "看视频领取")
    button(panel, "Close", [0, -250], [400, 130], [0.6, 0.2, 0.2, 1], "../..", "Close", "关闭", font=48)
    return offer


def debug_label(scene):
    """The prisoner's debug label: its number on a coloured tag over its head, off unless a
    developer switches it on."""
    prisoner = next((p for p in scene.prefabs if p["name"] == "Prisoner"), None)
    if prisoner is None:
        return
    prisoner.setdefault("children", []).append({
        "name": "DebugLabel", "active": False, "position": [0, 2.8, 0], "rotation": [52, 0, 0],
        "components": [comp("Canvas", _space="World", _worldUnitsPerPixel=0.01), comp("UiRect", _size=[120, 80]),
                       comp("DebugViewer")],
        "children": [{"name": "Tag", "components": [comp("UiRect", _size=[120, 80]), comp("Image")]},
                     {"name": "Id", "components": [comp("UiRect", _size=[120, 80]), text("0", 48)]}]})


def build(scene, prison):
    debug_label(scene)
    scene.root("AutoAdSettings").with_(comp("AutoAdSettings", orientation="Portrait", platform="Desktop"))
    scene.root("AdsManager").with_(comp("AdsManager", _holder=ref("/Player", "SoftCurrencyHolder")))
    scene.root("GameScene").with_(comp("GameScene"), comp("Timer_ShowBox"), comp("AD30"), comp("ShowAD"))
    treasure_box(scene)

    hud = scene.find("/Hud")
    offer = suitcase_offer(hud)
    scene.material("Suitcase", [0.55, 0.32, 0.12, 1])
    suitcase = place(prison, "Suitcase", "Suitcase", SUITCASE_SIZE, label="手提箱")
    suitcase.add("Trigger").with_(
        comp("Volume", _size=[2, 2, 2], _centre=[0, 1, 0], _isTrigger=True),
        comp("SuitcaseTrigger", suitcasePanel=ref(offer.path, "SuitcasePanel")))

    rate = button(hud, "RateUs", [-110, -110], [180, 90], [0.5, 0.3, 0.6, 0.9], ".", "RateUs", "评价", font=44,
                  anchor=[1, 1])
    rate.with_(comp("RateUsButton", _storeUrl=STORE_PAGE))
