"""Cell blocks: each cell with its queue, sliding door, doorway and the floor button a carrier stands
on to work the door; the cells distributor that hands prisoners to the cells, the point after the
cells, one money pile per block, and the control assistant who works the doors. Block A is level 4's,
B level 5's, C level 7's, D the yard's.

A cell's object (/Prison/Level<N>/Stations/Cell<Block><n>) carries the cell and its queue, and is what
its buy zone switches on. Its plan
is local to the cell: the doorway faces down the screen (-z), where the button lies.

    back wall            z +1.5
    seat (head point)    z +0.6
    door, doorway        z -1.5   (the door slides right, in front of the right stub)
    button               z -2.8
"""

import economy
from places import CELL_AREA, CELL_BUTTON_Z, ROAD_AREA, STATIONS, is_cell, level_mask, station, station_path
from scene import box, comp, ref
from shops import EXIT_COUNTER_LINE, LINE_LENGTH, LINE_STEP, SEND_PERIOD
from shower import timer_ring
from stations import place

WIDTH = 3.2  # outside width and depth of a cell
WALL = 0.2
WALL_HEIGHT = 1.2  # low enough that a seated prisoner shows over it
DOORWAY = 1.6
DOOR_Z = -WIDTH / 2 + 0.1
SEAT_Z = 0.6
BUTTON_SIZE = 1.3
STAY_SECONDS = 8.0
DOOR_SECONDS = 0.5
FREE_DELAY = 3.0
BILLS_PER_STAY = 5
CONTROL_SPEED = 3.5


def cell_names():
    return [name for name in STATIONS if is_cell(name)]


def button_path(name):
    return station_path(name) + "/Button"


def pile_name(block):
    return f"Cells{block}Money"


def distributor_path():
    return station_path("CellsDistributor")


def build(scene, prison):
    scene.material("CellFloor", [0.42, 0.43, 0.47, 1])
    scene.material("ButtonPad", [0.35, 0.12, 0.1, 1])
    scene.material("Control", [0.55, 0.35, 0.95, 1])
    for name in cell_names():
        build_cell(scene, prison, name)
    build_distributor(prison)
    build_exit(prison)
    build_control_assistant(prison)


def build_cell(scene, prison, name):
    cell = place(prison, name, None, None, active=False)
    # Inside the walls only prisoners walk: the walls are drawn only, and no carrier should wander in
    # through them and stand where a door closes on it.
    x, z = station(name)
    half = WIDTH / 2
    scene.floor(x - half, z - half, x + half, z + half, CELL_AREA)
    walls(cell)
    box(cell.add("Floor", position=[0, 0.01, 0]), [WIDTH - WALL, 0.02, WIDTH - WALL], "CellFloor")

    doorway = cell.add("Doorway", position=[0, 0, DOOR_Z])
    doorway.with_(comp("Volume", _size=[DOORWAY, 2, 1.2], _centre=[0, 1, 0], _isTrigger=True), comp("Trigger"))
    shut = [0, WALL_HEIGHT / 2, DOOR_Z]
    door = cell.add("Door", position=shut)
    box(door, [DOORWAY, WALL_HEIGHT, 0.12], "Door")
    door.with_(comp("NavObstacle", _size=[DOORWAY, WALL_HEIGHT, 0.2]),
               comp("CellDoor", _duration=DOOR_SECONDS, _defaultPosition=shut,
                    _targetPosition=[DOORWAY, WALL_HEIGHT / 2, DOOR_Z - 0.15], _trigger=ref(doorway.path, "Trigger")))

    # The button: pressed while a carrier stands on it, and the cells distributor's call for a prisoner.
    button = cell.add("Button", position=[0, 0, CELL_BUTTON_Z])
    box(button.add("Pad", position=[0, 0.01, 0]), [BUTTON_SIZE, 0.02, BUTTON_SIZE], "ButtonPad")
    model = button.add("Model", position=[0, 0.1, 0])
    box(model.add("Top", position=[0, 0.05, 0]), [BUTTON_SIZE - 0.3, 0.1, BUTTON_SIZE - 0.3], "Button")
    button.with_(comp("Volume", _size=[BUTTON_SIZE, 2, BUTTON_SIZE], _centre=[0, 1, 0], _isTrigger=True),
                 comp("DoorButton", _button=ref(model.path)), comp("Trigger"))

    inside = cell.add("Inside", position=[0, 0, SEAT_Z])
    inside.with_(comp("Volume", _size=[1.4, 2, 1.4], _centre=[0, 1, 0], _isTrigger=True),
                 comp("TriggerForPrisoners"))
    seat = cell.add("Seat", position=[0, 0, SEAT_Z])
    # The ring stands over the back wall, so it never hides the seated prisoner from the camera.
    ring = timer_ring(cell, 2.2)
    ring.position = [0, 2.2, WIDTH / 2 + 0.4]
    cell.with_(comp("CellQueueContainer", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(seat.path), _startPoolSize=1,
                     _offsetPos=LINE_STEP, _cellDoor=ref(cell.path, "Cell"), _cell=ref(cell.path, "Cell"),
                     _distributor=ref(station_path("CellsExit"), "Distributor"),
                     _timerView=ref(ring.path, "TimerView"), _timeForWashing=STAY_SECONDS,
                     _triggerForPrisoners=ref(inside.path, "TriggerForPrisoners"),
                     _exit=ref(station_path("ExitVolume"))))
    cell.with_(comp("Cell", _doorButton=ref(button.path, "DoorButton"), _cellQueue=ref(".", "CellQueueContainer"),
                    _door=ref(door.path, "CellDoor"), _count=BILLS_PER_STAY, _delay=FREE_DELAY))


def walls(cell):
    """Back and side walls, and a stub either side of the doorway."""
    half = WIDTH / 2
    stub = (WIDTH - DOORWAY) / 2
    parts = {"Back": (0, half - WALL / 2, WIDTH, WALL), "Left": (-half + WALL / 2, 0, WALL, WIDTH),
             "Right": (half - WALL / 2, 0, WALL, WIDTH),
             "FrontLeft": (-half + stub / 2, -half + WALL / 2, stub, WALL),
             "FrontRight": (half - stub / 2, -half + WALL / 2, stub, WALL)}
    for side, (x, z, sx, sz) in parts.items():
        box(cell.add(side, position=[x, WALL_HEIGHT / 2, z]), [sx, WALL_HEIGHT, sz], "Cell")


def build_distributor(prison):
    """Hands one prisoner to the least-filled bought cell for every carrier on a button. It is open (the
    canteen sends prisoners to it rather than past it) once the first cell of block A is bought."""
    node = place(prison, "CellsDistributor", None, None)
    head = node.add("Head")
    names = cell_names()
    node.with_(comp("Distributor", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(head.path), _startPoolSize=LINE_LENGTH,
                    _offsetPos=LINE_STEP, _isCellsDistributor=True,
                    _queues=[ref(station_path(n), "CellQueueContainer") for n in names],
                    _triggers=[ref(button_path(n), "Trigger") for n in names],
                    _store=ref(station_path(names[0]), "Cell")))


def build_exit(prison):
    """Where a prisoner let out of a cell is handed: on to the exit counter's line."""
    node = place(prison, "CellsExit", None, None)
    head = node.add("Head")
    node.with_(comp("Distributor", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(head.path), _startPoolSize=LINE_LENGTH,
                    _offsetPos=LINE_STEP, _queues=[ref(*EXIT_COUNTER_LINE)]))


def build_control_assistant(prison):
    """The control assistant stands by its buy zone until hired, then walks to its post by block A and
    is sent from door button to door button by its cells controller."""
    post = place(prison, "ControlAssistantPost", None, None)
    start = place(prison, "ControlAssistant", None, None)
    start.with_(
        comp("Volume", _shape="Capsule", _centre=[0, 0.9, 0], _radius=0.4, _height=1.8),
        comp("NavAgent", _speed=CONTROL_SPEED, _acceleration=40, _angularSpeed=720, _radius=0.4, _height=1.8,
             _areaMask=level_mask(8) | 1 << ROAD_AREA),
        comp("AssistantCollision"),
        comp("UnlockableAssistant"),
        comp("ControlAssistant", _speed=CONTROL_SPEED, _buyZone=ref(control_zone_path(), "AssistantBuyZone"),
             _player=ref("/Player", "PlayerMovement"), _target=ref(post.path), _delay=1.0),
        comp("CellsControl", _cellsQueue=[ref(station_path(n), "CellQueueContainer") for n in cell_names()],
             _cooldawn=5.0),
        comp("AnimationController", _controller="Assistant"),
        comp("AssistantAnimator", _animator=ref(".", "AnimationController")),
        comp("MeshRenderer", _shape="Capsule", _size=[0.8, 1.8, 0.8], _materials=["Control"]))


def control_zone_path():
    return economy.zone_path(STATIONS["ControlAssistant"][0], "ControlAssistant")


def build_zones(prison):
    """The control assistant's buy zone, in front of it and shown with its level: it hires no stacking
    assistant (number 0 leaves the assistants' count as it is)."""
    level, x, z = STATIONS["ControlAssistant"]
    price = economy.nice(economy.level_base(level) * economy.ASSISTANT_PRICE)
    node = economy.zone_node(prison, level, "ControlAssistant", (x, z - 2.5), price, True)
    node.with_(economy.presenter("AssistantBuyZone", "ControlAssistant", price,
                                 _unlockable=ref(station_path("ControlAssistant"), "UnlockableAssistant"),
                                 _outline=ref("Outline"), _number=0,
                                 _assistantsSavePresenter=ref(economy.SAVES, "AssistantsSavePresenter")))
