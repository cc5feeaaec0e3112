"""Arrival and leaving: the bus that drives along the road to its stop, the start pool where
prisoners line up off the bus, the fixed prisoner pool (waiting at the bus door), and the exit volume
on the road where prisoners who have left the pipeline go back into the pool.

The bus keeps to the road (area 9). It starts off the left end of the road, brakes in the volume
before its stop, stands with its door open while the start pool takes prisoners from the pool, then
drives off to the right end and is placed back at its start for the next trip."""

from places import ROAD_AREA, station, station_path
from scene import box, comp, ref
from shops import LINE_LENGTH, LINE_STEP, SEND_PERIOD
from shower import SHOWER_LINES, line_path
from stations import place

POOL_SIZE = 40
BUS_SIZE = [9.0, 2.4, 2.6]
BUS_SPEED = 9.0
# Speed taken off per second from the braking volume on; the bus never brakes below a crawl of 1.
BRAKE_POWER = 5.0
# The first trip brings every prisoner the map-wide tutorial has until it ends (later trips wait for
# its end): enough to reach its milestones at the uniform counter, the canteen and the ID desk.
DOOR_OPEN_SECONDS = 20.5
FIRST_TRIP = 20
# Closer than a shop's line, so the whole first trip stands between the entrance and the road's far edge.
START_LINE_STEP = [round(v * 0.4, 3) for v in LINE_STEP]
REFRESH_SECONDS = 5.0
# The bus's lane (plan z), the x where it starts, where it stops (its door by the entrance to the
# building) and where it drives off to.
LANE = -5.5
START_X = -31.0
STOP_X = -18.0
OUT_X = 31.0
# The door, on the side that faces the building, near the front. It stands out of the side, so that
# its top shows beyond the roof from the camera, and slides back along the body.
DOOR_CLOSED = [2.4, 1.1, 1.5]
DOOR_OPEN = [0.6, 1.1, 1.62]
WHEELS = {"FrontLeft": (3.0, 1.2), "FrontRight": (3.0, -1.2), "RearLeft": (-3.0, 1.2), "RearRight": (-3.0, -1.2)}
SPAWN_PERIOD = 1.0


def build(scene, prison):
    scene.material("Bus", [0.95, 0.75, 0.1, 1])
    scene.material("BusWindow", [0.2, 0.28, 0.35, 1])
    scene.material("BusDoor", [0.75, 0.5, 0.08, 1])
    scene.material("Tyre", [0.12, 0.12, 0.12, 1])
    scene.material("Smoke", [0.8, 0.8, 0.8, 0.7])
    scene.material("ExitPad", [0.35, 0.55, 0.4, 1])
    stop = build_stop(prison)
    build_exit(scene, prison)
    pool = build_pool(prison)
    start = build_start_pool(prison, pool)
    build_bus(prison, stop, start)


def build_stop(prison):
    """The bus stop's sign, the bay the bus stops in and the braking volume before it."""
    stop = place(prison, "BusStop", "Marker", [0.3, 2.2, 0.3])
    sx, sz = station("BusStop")
    stop.add("Bay", position=[STOP_X - sx, 0, LANE - sz])
    stop.add("Away", position=[OUT_X - sx, 0, LANE - sz])
    stop.add("Brake", position=[STOP_X - 1.0 - sx, 0, LANE - sz]).with_(
        comp("Volume", _size=[1.5, 3, 3], _centre=[0, 1.5, 0], _isTrigger=True), comp("TriggerForBus"))
    return stop


def build_bus(prison, stop, start):
    bus = prison.child("Level1").child("Stations").add("Bus", position=[START_X, 0, LANE])
    length, height, width = BUS_SIZE
    box(bus.add("Body", position=[0, height / 2 + 0.3, 0]), [length, height - 0.6, width], "Bus")
    box(bus.add("Windows", position=[0.3, height - 0.5, 0]), [length - 1.6, 0.7, width + 0.04], "BusWindow")
    box(bus.add("Roof", position=[0, height + 0.05, 0]), [length - 0.3, 0.1, width - 0.3], "Bus")
    door = bus.add("Door", position=DOOR_CLOSED)
    box(door, [1.6, 2.2, 0.4], "BusDoor")
    for name, (x, z) in WHEELS.items():
        wheel = bus.add(name, position=[x, 0.45, z], rotation=[0, 90, 0])
        # The wheel turns about its own x axis, the axle; the tyre and a spoke make the turn visible.
        box(wheel.add("Tyre", rotation=[0, 0, 90]), [0.9, 0.35, 0.9], "Tyre", "Cylinder")
        box(wheel.add("Spoke"), [0.4, 0.75, 0.12], "BusWindow")
        wheel.with_(comp("Wheel", _agent=ref(bus.path, "NavAgent"), _rotateSpeed=360, _agentSpeedForRotating=1.5))
    smokes = []
    for name, z in (("LeftSmoke", 0.8), ("RightSmoke", -0.8)):
        smoke = bus.add(name, position=[-length / 2 - 0.4, 0.4, z], active=False)
        box(smoke, [0.6, 0.6, 0.6], "Smoke", "Sphere")
        smoke.with_(comp("ParticleEffect"))
        smokes.append(ref(smoke.path, "ParticleEffect"))
    bus.with_(
        comp("Volume", _size=[length, height, width], _centre=[0, height / 2, 0]),
        comp("NavAgent", _speed=BUS_SPEED, _acceleration=12, _stoppingDistance=0.3, _radius=1.3, _height=height,
             _avoidancePriority=0, _areaMask=1 << ROAD_AREA, _updateRotation=False),
        comp("Bus", _travelPoint=ref(stop.path + "/Bay"), _outPoint=ref(stop.path + "/Away"),
             _timeToCloseDoor=DOOR_OPEN_SECONDS, _breakPower=BRAKE_POWER, _timeToRefreshWay=REFRESH_SECONDS,
             _startPool=ref(start.path, "StartPool"), _leftSmoke=smokes[0], _rightSmoke=smokes[1],
             _door=ref(door.path), _doorOpenedPosition=DOOR_OPEN, _doorClosedPosition=DOOR_CLOSED,
             _doorSlideDuration=0.4))
    return bus


def build_pool(prison):
    """The fixed pool, standing by the bus door: a prisoner taken from it steps out of the bus."""
    pool = place(prison, "PrisonerPool", None, None)
    pool.with_(comp("PrisonersConteiner", _prisoner={"prefab": "Prisoner"},
                    _finishTrigger=ref(station_path("ExitVolume"), "FinishTrigger"), _countPrisoners=POOL_SIZE))
    return pool


def build_start_pool(prison, pool):
    start = place(prison, "StartPool", "Line", None)
    head = start.add("Head")
    start.with_(comp("StartPool", _spawnTimeOut=SPAWN_PERIOD, _sendTimeOut=SEND_PERIOD, _firstPoint=ref(head.path),
                     _startPoolSize=FIRST_TRIP, _offsetPos=START_LINE_STEP,
                     _queues=[ref(line_path(name), "BeforeShowerQueueContainer") for name in SHOWER_LINES],
                     _prisonersConteiner=ref(pool.path, "PrisonersConteiner")))
    return start


def build_exit(scene, prison):
    """The exit volume where the road leaves the building: prisoners walking into it are taken back."""
    exit_volume = place(prison, "ExitVolume", None, None)
    exit_volume.with_(comp("Volume", _size=[5, 2, 3], _centre=[0, 1, 0], _isTrigger=True), comp("FinishTrigger"))
    box(exit_volume.add("Pad", position=[0, 0.02, 0], rotation=[90, 0, 0]), [5, 3, 1], "ExitPad", "Quad")
