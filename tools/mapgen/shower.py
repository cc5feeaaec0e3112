"""The timed service stations: the shower with its cubicle, covers, water and the floor spot a carrier
stands on, and the exit clothing counter with its line, which serves by itself.

The shower's root (/Prison/Level1/Stations/Shower) is what its buy zone unlocks, so its queue, floor
trigger and covers all come on with the purchase. The line before the shower and the distributor
after it are wired in prisoners.py."""

from places import station, station_path
from scene import box, comp, pad, ref, rnd, to_world
from shops import LINE_LENGTH
from stations import place, place_at

# Long enough that the first bus trip still has prisoners on the road when the map-wide tutorial
# reaches its later milestones.
WASH_SECONDS = 5.0
EXIT_SERVICE_SECONDS = 2.0
EXIT_BILLS = 3
CUBICLE = 2.4
# The exit counter's line stands above it, up the screen, the way prisoners come from the canteen.
EXIT_LINE_STEP = [rnd(v) for v in to_world(0, 1.1)]


# Each shower and the line before it. The second cubicle, bought later beside the first, has a line of
# its own and is run from the first shower's floor spot: one carrier there washes in both.
SHOWER_LINES = {"Shower": "LineBeforeShower", "ShowerCubicle2": "LineBeforeShower2"}


def shower_queue_path(shower="Shower"):
    return station_path(shower) + "/ShowerQueue"


def line_path(shower):
    """The line before a shower: the first stands on its own, the second's under its cubicle."""
    line = SHOWER_LINES[shower]
    return station_path(line) if shower == "Shower" else station_path(shower) + "/" + line


def exit_line_path():
    return station_path("ExitCounter") + "/ExitCounterLine"


def build(scene, prison):
    scene.material("Tiles", [0.75, 0.88, 0.95, 1])
    scene.material("ShowerCover", [0.3, 0.6, 0.85, 1])
    scene.material("Water", [0.45, 0.75, 1.0, 0.6])
    scene.material("ShowerFloorPad", [0.25, 0.55, 0.9, 1])
    scene.material("ShowerButton", [0.9, 0.25, 0.2, 1])
    place(prison, "LineBeforeShower", "Line", None)
    shower = place(prison, "Shower", None, None, active=False, label="Shower")
    floor, button = build_floor(prison, shower)
    build_cubicle(shower, floor, button)
    second = place(prison, "ShowerCubicle2", None, None, active=False, label="Shower 2")
    place_at(prison, "LineBeforeShower2", None, None, second)
    build_cubicle(second, floor, button)
    place(prison, "ShowerCubicle3", "Shower", [2.4, 2.2, 2.4], active=False)
    place(prison, "Distributor", "Line", None)
    build_exit_counter(prison)


def timer_ring(node, height):
    """A ring over a station that fills while its timer runs (a `TimerView`)."""
    ring = node.add("Timer", position=[0, height, 0], rotation=[52, 0, 0])
    ring.with_(comp("Canvas", _space="World", _worldUnitsPerPixel=0.01), comp("UiRect", _size=[120, 120]),
               comp("UiGroup", _opacity=0), comp("TimerView", _timerCanvasGroup=ref("."), _timerImage=ref("Fill")))
    ring.add("Back").with_(comp("UiRect", _size=[120, 120]), comp("Image", _colour=[0, 0, 0, 0.35]))
    ring.add("Fill").with_(comp("UiRect", _size=[120, 120]), comp("Image", _colour=[0.3, 0.9, 0.4, 0.9],
                                                                   _fillAmount=0))
    return ring


def build_floor(prison, shower):
    """The spot a carrier stands on to run the water, with its button that sinks underfoot."""
    floor = place_at(prison, "ShowerFloor", None, None, shower)
    pad(floor, 2.0, "ShowerFloorPad")
    button = floor.add("Button", position=[0, 0.1, 0])
    box(button.add("Cap", position=[0, 0.05, 0]), [0.9, 0.1, 0.9], "ShowerButton")
    # Every carrier on the spot counts: the water runs while the player or any assistant stands there.
    floor.with_(comp("Volume", _size=[2.0, 2, 2.0], _centre=[0, 1, 0], _isTrigger=True),
                comp("Trigger", _everyCarrier=True))
    return floor, button


def build_cubicle(shower, floor, button):
    """The cubicle (tiles, back wall, two covers), the water shown while a carrier stands on the floor
    spot, the volume that sees a prisoner step in, and the shower's queue of one."""
    half = CUBICLE / 2
    pad(shower, CUBICLE, "Tiles", name="Tiles")
    box(shower.add("BackWall", position=[0, 1.2, half]), [CUBICLE, 2.4, 0.15], "Tiles")
    box(shower.add("SideWall", position=[-half, 1.2, 0]), [0.15, 2.4, CUBICLE], "Tiles")
    covers = []
    for name, x in (("InCover", half - 0.25), ("OutCover", -half + 0.25)):
        cover = shower.add(name, position=[x, 1.1, -half])
        box(cover, [0.5, 2.0, 0.06], "ShowerCover")
        cover.with_(comp("AnimationController", _controller="ShowerCover"))
        covers.append(ref(cover.path, "AnimationController"))
    water = shower.add("Water", position=[0, 1.3, 0.2], active=False)
    box(water, [1.0, 2.0, 1.0], "Water")
    water.with_(comp("ParticleEffect"))
    head = shower.add("Head", position=[0, 0, 0.2])
    cubicle = shower.add("Cubicle", position=[0, 0, 0.2])
    cubicle.with_(comp("Volume", _size=[1.2, 2, 1.2], _centre=[0, 1, 0], _isTrigger=True),
                  comp("TriggerForPrisoners"))
    ring = timer_ring(shower, 3.4)

    queue = shower.add("ShowerQueue")
    queue.with_(comp("ShowerQueueContainer", _sendTimeOut=0.5, _firstPoint=ref(head.path), _startPoolSize=1,
                     _isInShowerQueue=True, _store=ref(shower.path, "Shower"), _exit=ref(station_path("ExitVolume")),
                     _distributor=ref(station_path("Distributor"), "Distributor"),
                     _showerTrigger=ref(floor.path, "Trigger"), _showerParticleSystem=ref(water.path, "ParticleEffect"),
                     _timerView=ref(ring.path, "TimerView"), _timeForWashing=WASH_SECONDS,
                     _button=ref(button.path), _triggerForPrisoners=ref(cubicle.path, "TriggerForPrisoners")))
    shower.with_(comp("ShowerAnimator", _inCoverAnimator=covers[0], _outCoverAnimator=covers[1],
                      _showerQueueContainer=ref(queue.path, "ShowerQueueContainer")))


def build_exit_counter(prison):
    """The clothing counter at the exit: its line's head is served by itself, pays, and walks out to the
    exit volume (the counter's onward point has no onward queue: the pipeline ends there)."""
    counter = place(prison, "ExitCounter", "Counter", [2.6, 1.1, 1.0], label="Exit")
    counter.with_(comp("ClothOnExit", _count=EXIT_BILLS))
    line = place_at(prison, "ExitCounterLine", None, None, counter)
    cx, cz = station("ExitCounter")
    lx, lz = station("ExitCounterLine")
    head = line.add("Head", position=[cx - lx, 0, cz + 1.4 - lz])
    out = counter.add("ExitCounterOut", position=[0, 0, -2])
    out.with_(comp("Distributor", _firstPoint=ref(out.path), _startPoolSize=LINE_LENGTH,
                   _store=ref(counter.path, "ClothOnExit")))
    ring = timer_ring(counter, 2.8)
    line.with_(comp("ExitClothQueueContainer", _sendTimeOut=0.5, _firstPoint=ref(head.path),
                    _startPoolSize=LINE_LENGTH, _offsetPos=EXIT_LINE_STEP, _store=ref(counter.path, "ClothOnExit"),
                    _exit=ref(station_path("ExitVolume")), _distributor=ref(out.path, "Distributor"),
                    _timerView=ref(ring.path, "TimerView"), _timeForWashing=EXIT_SERVICE_SECONDS))
