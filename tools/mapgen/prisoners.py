"""The prisoners and the queues that lead them into the shower and on to the shops: the prisoner
template the pool copies, the showers' sale points, the line before each shower (feeding the shower's
queue, shower.py) and the distributor after them. The shops' own lines are wired in shops.py."""

from places import station_path
from scene import comp, ref
from shops import LINE_LENGTH, LINE_STEP, SEND_PERIOD
from shower import SHOWER_LINES, line_path, shower_queue_path

# Outfit colours: dirty, clean, prison uniform.
OUTFITS = {"Dirty": [0.45, 0.36, 0.25, 1], "Clean": [0.92, 0.92, 0.88, 1], "Uniform": [0.95, 0.5, 0.1, 1]}
PRISONER_SPEED = 3.2
SHOWER_BILLS = 2


def prisoner_prefab():
    """A walking figure: its body is the outfit worn (one of three capsules), a red ball over its
    head while it is angry."""
    # The capsule stands on the floor: a shape is drawn round its node, which is at the feet.
    children = [{"name": name, "active": name == "Dirty", "position": [0, 0.85, 0],
                 "components": [comp("MeshRenderer", _shape="Capsule", _size=[0.7, 1.7, 0.7],
                                     _materials=["Outfit" + name])]}
                for name in OUTFITS]
    children.append({"name": "Angry", "active": False, "position": [0, 2.2, 0],
                     "components": [comp("ParticleEffect"),
                                    comp("MeshRenderer", _shape="Sphere", _size=[0.45, 0.45, 0.45],
                                         _materials=["Angry"])]})
    children.append({"name": "Poof", "position": [0, 1, 0],
                     "components": [comp("ParticleEffect", _playOnAwake=False, _loop=False, _duration=0.5)]})
    return {"name": "Prisoner", "components": [
        comp("Volume", _shape="Capsule", _centre=[0, 0.85, 0], _radius=0.35, _height=1.7),
        comp("NavAgent", _speed=PRISONER_SPEED, _acceleration=12, _stoppingDistance=0.15, _radius=0.35,
             _height=1.7),
        comp("AnimationController", _controller="Prisoner"),
        comp("PrisonerMover", _suits=[ref(name) for name in OUTFITS], _angryEffect=ref("Angry", "ParticleEffect"),
             _poofEffect=ref("Poof", "ParticleEffect")),
    ], "children": children}


def build(scene, prison):
    for name, colour in OUTFITS.items():
        scene.material("Outfit" + name, colour)
    scene.material("Angry", [0.9, 0.1, 0.1, 1])
    scene.prefabs.append(prisoner_prefab())

    for name in SHOWER_LINES:
        scene.find(station_path(name)).with_(comp("Shower", _count=SHOWER_BILLS))
    distributor = scene.find(station_path("Distributor"))
    distributor.add("Head")
    distributor.with_(comp("Distributor", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(distributor.path + "/Head"),
                           _startPoolSize=LINE_LENGTH, _offsetPos=LINE_STEP,
                           _store=ref(station_path("Shower"), "Shower"),
                           _queues=[ref(station_path("UniformCounter") + "/UniformCounterLine", "QueueContainer")]))
    for name in SHOWER_LINES:
        line = scene.find(line_path(name))
        line.add("Head", position=[0, 0, 3])
        line.with_(comp("BeforeShowerQueueContainer", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(line.path + "/Head"),
                        _startPoolSize=LINE_LENGTH, _offsetPos=LINE_STEP, _store=ref(station_path(name), "Shower"),
                        _distributor=ref(distributor.path, "Distributor"),
                        _listForShower=[ref(shower_queue_path(name), "ShowerQueueContainer")]))
