"""Shops: each sells one kind of item from a shelf to a line of prisoners, and a producer nearby
makes the items. The item layers of the scene's layer table are named here.

A shop's root (/Prison/Level<N>/Stations/<Shop>) is what its buy zone unlocks; under it stand its
Line, its machine and its onward distributor. Its shelf and its machine's pick-up point stand in the
map-wide containers the stacking assistants serve (/Prison/Consumers, /Prison/Producers), and the
root's LinkedParts switches them on and off with the shop.
"""

from places import PRODUCERS, container_of, station, station_path
from scene import box, comp, pad, ref, rnd, to_world
from stations import place, place_at

# Shop -> (item layer, item name, producer station, producer's pickup place).
SHOPS = {
    "UniformCounter": (4, "Uniform", "Laundry", "LaundryProducer"),
    "Canteen": (5, "Meal tray", "Kitchen", "KitchenProducer"),
    "IdDesk": (6, "ID card", "Printer", "PrinterProducer"),
    "Library": (7, "Book", "BookPress", "BookPressProducer"),
    "Infirmary": (8, "Medicine", "Pharmacy", "PharmacyProducer"),
}
# More counters of a shop, and more producers, bought later: station -> what it adds to.
EXTRA_COUNTERS = ["UniformCounter2", "CanteenCounter2", "CanteenCounter3", "IdDesk2", "UniformCounter3",
                  "InfirmaryCounter2"]
EXTRA_PRODUCERS = ["Kitchen2", "Laundry2"]
# Furniture bought for looks (and the last level's monument).
DECOR = ["CanteenTables", "CanteenTv", "OfficeArchive", "InfirmaryBeds", "Yard", "Monument"]
LABELS = {"UniformCounter": "Uniforms", "Canteen": "Canteen", "IdDesk": "ID cards", "Library": "Library",
          "Infirmary": "Infirmary"}
# Items: layer -> (colour, size).
ITEM_LOOKS = {4: ([0.95, 0.55, 0.15, 1], [0.5, 0.15, 0.4]), 5: ([0.85, 0.85, 0.9, 1], [0.55, 0.08, 0.4]),
              6: ([0.3, 0.6, 0.95, 1], [0.35, 0.04, 0.25]), 7: ([0.6, 0.3, 0.2, 1], [0.4, 0.12, 0.3]),
              8: ([0.95, 0.3, 0.35, 1], [0.3, 0.2, 0.3])}


def shop_line(shop):
    """A shop's line as an onward queue: (path, component type)."""
    return (station_path(shop) + "/" + shop + "Line", "QueueContainer")


EXIT_COUNTER_LINE = (station_path("ExitCounter") + "/ExitCounterLine", "ExitClothQueueContainer")
CELLS_DISTRIBUTOR = (station_path("CellsDistributor"), "Distributor")
AFTER_SHOPS = (station_path("AfterShops"), "Distributor")
# The road of a prisoner through the shops: each line hands its served prisoner to the distributor
# beside it (`<Shop>Out`), which sends it on to the least-filled open queue of its list here. After
# the uniform counter and the canteen come the shops of later levels, the ID desk, the library and
# the infirmary; then the point after the shops, which hands on to the cells, and from there to the
# exit counter's line.
ROAD = {"UniformCounter": [shop_line("Canteen")], "Canteen": [shop_line("IdDesk")],
        "IdDesk": [shop_line("Library")], "Library": [shop_line("Infirmary")], "Infirmary": [AFTER_SHOPS]}
# Where an onward distributor sends its prisoners while the first queue of its list is not bought: a
# later shop not bought yet is passed by. The uniform counter's prisoners wait for the canteen, so
# the first bus's prisoners are still on the road when the map-wide tutorial leads the player to it.
BYPASS = {"Canteen": AFTER_SHOPS, "IdDesk": AFTER_SHOPS, "Library": AFTER_SHOPS}
# Shop -> (items taken off the shelf per sale, bills per sale). Carrying the items is what holds up
# the road once the pool is out on it, so a later shop pays more for each item it takes: buying it
# raises what every carried item earns.
SALES = {"UniformCounter": (1, 3), "Canteen": (2, 4), "IdDesk": (2, 5), "Library": (2, 8), "Infirmary": (2, 10)}
SHELF_CAPACITY = 10
PICKUP_CAPACITY = 8
LINE_LENGTH = 5
# World-axis step from a prisoner to the one behind it: one unit and a little down the screen.
LINE_STEP = [rnd(v) for v in to_world(0, -1.1)]
SEND_PERIOD = 1.0


def layer_names():
    """The layer table: index = layer number."""
    names = ["Default Stackable", "Money", "Prisoner", ""]
    for layer, item, _, _ in sorted(SHOPS.values()):
        while len(names) < layer:
            names.append("")
        names.append(item)
    return names


def item_prefab(layer, item):
    colour, size = ITEM_LOOKS[layer]
    name = item.replace(" ", "")
    return {"name": name, "components": [comp("StackableObjectPresenter", _layer=layer),
                                         comp("MeshRenderer", _shape="Box", _size=size, _materials=[scene_material(name)])]}


def scene_material(item_name):
    return "Item" + item_name


def build(scene, prison):
    scene.layers = layer_names()
    for shop, (layer, item, producer, pickup) in SHOPS.items():
        scene.material(scene_material(item.replace(" ", "")), ITEM_LOOKS[layer][0])
        scene.prefabs.append(item_prefab(layer, item))
        root = place(prison, shop, "Counter", [2.6, 1.1, 1.0], active=False, label=LABELS[shop])
        line = place_at(prison, shop + "Line", "Line", None, root)
        shelf = place_in_container(prison, shop + "Shelf", "Counter", [2.0, 0.9, 0.8])
        machine = place_at(prison, producer, "Machine", [2.0, 1.5, 1.5], root)
        pickup_node = place_in_container(prison, pickup, None, None)
        root.with_(comp("LinkedParts", _parts=[ref(shelf.path), ref(pickup_node.path)]))
        wire_shop(scene, root, shop, line, shelf, machine, pickup_node, layer, item)
    for name in EXTRA_COUNTERS:
        place(prison, name, "Counter", [2.6, 1.1, 1.0], active=False)
    for name in EXTRA_PRODUCERS:
        place(prison, name, "Machine", [2.0, 1.5, 1.5], active=False)
    for name in DECOR:
        place(prison, name, "Decor", [2.4, 1.0, 1.6], active=False)
    build_trash_zone(scene, prison)
    build_after_shops(prison)


def build_after_shops(prison):
    """The point after the shops, always open (it stands by the exit counter's store): it hands its
    prisoners to the cells, or, until the first cell is bought, straight on to the exit counter."""
    node = place(prison, "AfterShops", None, None)
    head = node.add("Head")
    node.with_(comp("Distributor", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(head.path), _startPoolSize=LINE_LENGTH,
                    _offsetPos=LINE_STEP, _store=ref(station_path("ExitCounter"), "ClothOnExit"),
                    _queues=[ref(*CELLS_DISTRIBUTOR)], _bypass=ref(*EXIT_COUNTER_LINE)))


def place_in_container(prison, name, kind, size):
    """A shop's shelf or pick-up point in its map-wide container (places.container_of), off until the
    shop's LinkedParts switches it on with the shop."""
    container_path = container_of(name)
    try:
        container = prison.find(container_path[len("/Prison/"):])
    except KeyError:
        container = prison.add(container_path.rsplit("/", 1)[1])
        container.with_(comp("ProdusersContainer" if container_path == PRODUCERS else "ConsumersContainer"))
    x, z = station(name)
    node = container.add(name, position=[x, 0, z], active=False)
    if size:
        box(node.add("Body", position=[0, size[1] / 2, 0]), size, kind)
    return node


def build_trash_zone(scene, prison):
    """The trash zone takes any item off the carrier; hidden until level 2 opens (level 1 pops it in)."""
    scene.material("TrashZone", [0.85, 0.15, 0.15, 1])
    trash = place(prison, "TrashZone", None, None, active=False)
    layers = sum(1 << layer for layer, _, _, _ in SHOPS.values())
    trash.with_(
        comp("Volume", _size=[2.4, 2, 2.4], _centre=[0, 1, 0], _isTrigger=True),
        comp("StackPresenterTrigger"),
        comp("TrashZone", _trigger=ref("."), _layers={"_value": layers}, _interactionTime=0.3))
    pad(trash, 2.4, "TrashZone")


def wire_shop(scene, root, shop, line, shelf, machine, pickup, layer, item):
    """The shop's sale point, shelf, producer, line and onward distributor."""
    scene.material("ShelfZone", [0.95, 0.6, 0.1, 1])
    scene.material("PickupZone", [0.2, 0.8, 0.3, 1])
    count_for_sale, bills = SALES[shop]
    mask = {"_value": 1 << layer}
    till = root.add("Till", position=[0, 1.4, 0])
    root.with_(comp("Shop", _stackPresenter=ref(shelf.path, "StorageStackPresenter"), _point=ref(till.path),
                    _count=bills, _countForSale=count_for_sale, _duration=0.6, _durationDelay=0.15))

    shelf.add("Top", position=[-0.8, 0.95, 0]).with_(
        comp("BoxStackView", _size={"x": 4, "y": 4, "z": 2}, _distanceBetweenObjects=[0.55, 0.16, 0.45],
             _animationDuration=0.3))
    shelf.with_(comp("StorageStackPresenter", _view=ref(shelf.path + "/Top", "BoxStackView"),
                     _capacity=SHELF_CAPACITY, _stackableTypes=mask))
    drop = shelf.add("DropZone", position=[0, 0, -1.8])
    pad(drop, 2.2, "ShelfZone")
    drop.with_(comp("Volume", _size=[2.2, 2, 2.2], _centre=[0, 1, 0], _isTrigger=True),
               comp("StackPresenterTrigger"),
               comp("ObjectConsumerZone", _trigger=ref("."), _selfStack=ref(shelf.path, "StorageStackPresenter"),
                    _interactionTime=0.25))

    pad(pickup, 2.2, "PickupZone")
    pickup.add("Tray", position=[0.8, 0.05, 0.6]).with_(
        comp("BoxStackView", _size={"x": 2, "y": 4, "z": 2}, _distanceBetweenObjects=[0.55, 0.16, 0.45],
             _animationDuration=0.3))
    pickup.with_(comp("Volume", _size=[2.2, 2, 2.2], _centre=[0, 1, 0], _isTrigger=True),
                 comp("StackPresenterTrigger"),
                 comp("ObjectTransferZone", _trigger=ref("."), _selfStack=ref(".", "StorageStackPresenter"),
                      _interactionTime=0.25),
                 comp("StorageStackPresenter", _view=ref("Tray", "BoxStackView"), _capacity=PICKUP_CAPACITY,
                      _stackableTypes=mask))
    out = machine.add("Out", position=[0, 1.6, -0.9])
    machine.with_(comp("ObjectCreator", StackPresenter=ref(pickup.path, "StorageStackPresenter"),
                       Template={"prefab": item.replace(" ", "")}, CreatingItemCount=1,
                       _spawnObjectPosition=ref(out.path), _objectTransferZone=ref(pickup.path),
                       _timeBetweenSpawnItem=1.0))

    head = line.add("Head", position=[0, 0, 3])
    onward = root.add(shop + "Out", position=[-3, 0, -2])
    onward_head = onward.add("Head")
    line.with_(comp("QueueContainer", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(head.path),
                    _startPoolSize=LINE_LENGTH, _offsetPos=LINE_STEP, _isSuitQueue=shop == "UniformCounter",
                    _shop=ref(root.path, "Shop"), _exit=ref(station_path("ExitVolume")),
                    _distributor=ref(onward.path, "Distributor")))
    onward.with_(comp("Distributor", _sendTimeOut=SEND_PERIOD, _firstPoint=ref(onward_head.path),
                      _startPoolSize=LINE_LENGTH, _offsetPos=LINE_STEP, _shop=ref(root.path, "Shop"),
                      _queues=[ref(path, kind) for path, kind in ROAD.get(shop, [])],
                      **({"_bypass": ref(*BYPASS[shop])} if shop in BYPASS else {})))
