"""Assistants: the stacking assistants at their posts (hidden until the map-wide tutorial pops them up
or the assistants shop brings back one hired earlier; at work once their buy zone is paid), and the
hiring room's panel and shop. The control assistant is built with the cells it works (cells.py).

A stacking assistant serves every shop of the map: the producers and consumers it picks from are
the children of the two map-wide containers (places.PRODUCERS, places.CONSUMERS). Its cycle is the
four states and four transitions on its own object: walk to the fullest pick-up point, wait for a
full load, walk to the emptiest shelf that takes it, wait until it has unloaded, and again.
"""

from places import CONSUMERS, PRODUCERS, ROAD_AREA, level_mask, station_level, station_path
from player import PLAYER_LAYERS
from scene import comp, ref, rnd, to_world
from stations import place
import rooms
import upgrades

HIRING_PANEL = "/Hud/HiringPanel"
STACKING = ["StackingAssistant1", "StackingAssistant2", "StackingAssistant3", "StackingAssistant4"]
SPEED = 3.5
CAPACITY = 4
# The hiring room's ladders, (level, value, price) per step, applied to every hired assistant; the
# first assistant always walks at FIRST_SPEED.
# The top steps are late-game prices, bought after the last level opens.
CAPACITY_LADDER = [(1, 5, 0), (2, 6, 300), (3, 8, 1000), (4, 10, 1100)]
SPEED_LADDER = [(1, 4, 0), (2, 4.5, 400), (3, 5, 1200), (4, 6, 1200)]
FIRST_SPEED = 4.5
# Pause between the hire and the first walk, and between two searches for a producer or consumer.
START_DELAY = 1.0
SEARCH_PERIOD = 1.0
ARRIVAL_RANGE = 1.0
# From a shelf's node to the middle of its drop zone (shops.py puts the zone 1.8 down the plan), in
# world axes, since the consumer's point is its node's world position plus this offset.
SHELF_TO_DROP_ZONE = [rnd(v) for v in to_world(0, -1.8)]
# Every level and the road: an assistant goes wherever an open shop is.
AREA_MASK = level_mask(8) | 1 << ROAD_AREA


def zone_path(post):
    """The assistant's buy zone: under its post's level (economy.py writes it)."""
    return f"/Prison/Level{station_level(post)}/Zones/{post}"


def disabled(component):
    component["enabled"] = False
    return component


def state_machine():
    """The cycle's states and transitions, each switched on only while the machine runs it."""
    def state(kind, transition, **settings):
        return disabled(comp(kind, _transitions=[ref(".", transition)], **settings))

    def transition(kind, target, **settings):
        return disabled(comp(kind, _targetState=ref(".", target), **settings))

    return [
        disabled(comp("AssistantStateMachine", _firstState=ref(".", "MoveToProducerState"))),
        state("MoveToProducerState", "DistanceProducerTransition", _delay=SEARCH_PERIOD),
        transition("DistanceProducerTransition", "AcceptGoodsState", _transitionRange=ARRIVAL_RANGE,
                   _currentState=ref(".", "MoveToProducerState")),
        state("AcceptGoodsState", "AcceptGoodsTransition"),
        transition("AcceptGoodsTransition", "MoveToConsumerState", _state=ref(".", "AcceptGoodsState")),
        state("MoveToConsumerState", "DistanceConsumerTransition", _delay=SEARCH_PERIOD, _offset=SHELF_TO_DROP_ZONE),
        transition("DistanceConsumerTransition", "PutGoodsState", _transitionRange=ARRIVAL_RANGE,
                   _currentState=ref(".", "MoveToConsumerState")),
        state("PutGoodsState", "PutGoodsTransition"),
        transition("PutGoodsTransition", "MoveToProducerState", _state=ref(".", "PutGoodsState")),
    ]


def stacking_assistant(prison, post):
    node = place(prison, post, None, None, active=False)
    node.with_(
        # Drawn in the assistants' own colour (stations.COLOURS), apart from the player's and the prisoners'.
        comp("MeshRenderer", _shape="Capsule", _size=[0.8, 1.8, 0.8], _materials=["Assistant"]),
        comp("Volume", _shape="Capsule", _centre=[0, 0.9, 0], _radius=0.4, _height=1.8),
        comp("NavAgent", _speed=SPEED, _acceleration=30, _angularSpeed=720, _radius=0.4, _height=1.8,
             _areaMask=AREA_MASK),
        comp("AssistantCollision"),
        comp("PlayerStackPresenter", _view=ref("Tray", "BoxStackView"), _capacity=CAPACITY,
             _stackableTypes={"_value": PLAYER_LAYERS}),
        comp("StackingAssistent", _speed=SPEED, _buyZone=ref(zone_path(post), "AssistantBuyZone"),
             _player=ref("/Player", "PlayerMovement"), producersContainer=ref(PRODUCERS, "ProdusersContainer"),
             consumersContainer=ref(CONSUMERS, "ConsumersContainer"), _delay=START_DELAY),
        comp("AnimationController", _controller="Assistant"),
        comp("AssistantAnimator", _animator=ref(".", "AnimationController")),
        *state_machine())
    # The carried tower, in front of the chest as the player carries it.
    node.add("Tray", position=[0, 1.1, 0.5]).with_(
        comp("BoxStackView", _size={"x": 1, "y": 12, "z": 1}, _distanceBetweenObjects=[0.5, 0.2, 0.5],
             _animationDuration=0.2))
    return node


def build(scene, prison):
    for post in STACKING:
        stacking_assistant(prison, post)


def wire_hiring_room(scene):
    """The hiring room's panel and its shop, which sits on the rooms menu's object (the menu finds it
    there): the shop must run while the panel is closed, since it brings back the assistants hired
    in an earlier game."""
    shared = upgrades.shop_panel(scene, HIRING_PANEL, "Hire", CAPACITY_LADDER, SPEED_LADDER, prefix="Assistant")
    scene.find(rooms.MENU).with_(comp(
        "AssistantsShop", _iconAnimatorTutorial=ref(HIRING_PANEL + "/SpeedButton", "AnimationController"),
        _currencyHolder=ref("/Player", "SoftCurrencyHolder"), _saves=ref("/Saves", "AssistantsSavePresenter"),
        _assistants=[ref(station_path(post), "StackingAssistent") for post in STACKING],
        _speedForFirstAssistant=FIRST_SPEED, **shared))
