"""Money piles: by every sale point a pile (its trigger volume and `MoneyConteiner`) with the money
spawner that drops the sale point's bills onto it, and the starting pile of the first tutorial,
whose bills lie on it from the start.

A pile `<Station>Money` belongs to the sale point `<Station>`: its spawner listens to the `Store`
that the station modules put on that station (the shower, a shop...). A pile whose sale point has
no store yet gets no bills until one is placed there."""

from places import SHARED_PILES, STATIONS, station_path
from scene import Node, box, comp, pad, ref
from stations import place

BILL_REWARD = 10
BILLS_IN_TUTORIAL_PILE = 6
# The most bills one pile shows at once; a sale beyond that drops nothing for the excess.
PILE_CAPACITY = 24
PILE_SIZE = 2.6
BILL_SIZE = [0.5, 0.06, 0.26]
# Where the bills of a sale fall from, in turn: a ring over the pile.
DROP_POINTS = [(-0.6, -0.4), (0.0, -0.5), (0.6, -0.4), (-0.5, 0.3), (0.1, 0.4), (0.6, 0.3)]
DROP_HEIGHT = 1.4
# The kinds of `Store` a sale point carries.
STORE_KINDS = ["Shower", "Shop", "ClothOnExit", "AutoStore", "CountedStore", "Cell"]


def pile_names():
    return [name for name in STATIONS if name.endswith("Money") and name != "TutorialMoney"]


def sale_points(pile_name):
    """The stations whose sales drop onto the pile."""
    return SHARED_PILES.get(pile_name, [pile_name[:-len("Money")]])


def sale_point_store(scene, station):
    """The reference to the store of a sale point, or None when it has none."""
    if station not in STATIONS:
        return None
    node = scene.find(station_path(station))
    for c in node.components:
        if c["type"] in STORE_KINDS:
            return ref(node.path, c["type"])
    return None


def bill(node, reward=BILL_REWARD):
    """A bill: a small box with its own solid volume and a body that falls onto the pile."""
    box(node, BILL_SIZE, "Bill")
    return node.with_(comp("Volume", _size=BILL_SIZE), comp("RigidBody"), comp("Money", _reward=reward))


def pile(scene, node):
    """Makes `node` a pile the player's body collects from."""
    pad(node, PILE_SIZE, "MoneyPad")
    node.with_(comp("Volume", _size=[PILE_SIZE, 2, PILE_SIZE], _centre=[0, 1, 0], _isTrigger=True),
               comp("MoneyConteiner", _cooldawn=0.5))


def build(scene, prison):
    scene.material("Bill", [0.35, 0.8, 0.4, 1])
    scene.material("MoneyPad", [0.2, 0.45, 0.25, 1])
    scene.prefabs.append(bill(Node("Bill")).document())
    for name in pile_names():
        node = place(prison, name, None, None)
        pile(scene, node)
        drops = node.add("Drops")
        for i, (x, z) in enumerate(DROP_POINTS):
            drops.add(f"Drop{i}", position=[x, DROP_HEIGHT, z])
        points = sale_points(name)
        for station in points:
            # One spawner per sale point; a pile of one sale point keeps the plain name.
            store = sale_point_store(scene, station)
            node.add("Spawner" if len(points) == 1 else f"Spawner{station}").with_(comp(
                "MoneySpawner", _moneyTemplate={"prefab": "Bill"}, _maxCount=PILE_CAPACITY,
                _points=[ref(f"../Drops/Drop{i}") for i in range(len(DROP_POINTS))], _moneyConteiner=ref(".."),
                **({"_store": store} if store else {})))
    tutorial = place(prison, "TutorialMoney", None, None)
    pile(scene, tutorial)
    for i in range(BILLS_IN_TUTORIAL_PILE):
        bill(tutorial.add(f"Bill{i}", position=[(i % 3) * 0.55 - 0.55, 0.03 + (i // 3) * 0.07, (i // 3) * 0.1]))
