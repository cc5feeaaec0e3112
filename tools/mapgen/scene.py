"""The scene being generated: materials, prefabs, the object tree, the walkable surface.

Every module of the generator adds its part through a `Scene`; `Scene.document()` is the JSON the
game loads. Placement is written in plan coordinates (see places.py): x to the right of the screen,
z up the screen, y up from the floor. Objects under `/Prison` take plan coordinates as they are,
since `/Prison` is turned 45 degrees about the vertical, the way the camera looks at the map; the
few objects at the root (camera, player) and the navigation surface need world coordinates, which
`to_world` gives.
"""

import math

PRISON_YAW = 45.0
_C = math.cos(math.radians(PRISON_YAW))
_S = math.sin(math.radians(PRISON_YAW))


def to_world(x, z, y=0.0):
    """World position of a plan point: the plan turned by PRISON_YAW about the vertical."""
    return [rnd(x * _C + z * _S), rnd(y), rnd(-x * _S + z * _C)]


def rnd(v):
    """Numbers as they are written to the file: 3 decimals, integers without a fraction."""
    r = round(v, 3)
    return int(r) if r == int(r) else r


def ref(path, component=None):
    out = {"ref": path}
    if component:
        out["component"] = component
    return out


def comp(type_name, **settings):
    c = {"type": type_name}
    if settings:
        c["settings"] = settings
    return c


class Node:
    """One object of the tree; `add` makes a child and returns it."""

    def __init__(self, name, position=None, rotation=None, scale=None, active=True, parent=None):
        self.name = name
        self.position = position
        self.rotation = rotation
        self.scale = scale
        self.active = active
        self.components = []
        self.children = []
        self.parent = parent

    @property
    def path(self):
        return (self.parent.path if self.parent else "") + "/" + self.name

    def add(self, name, position=None, rotation=None, scale=None, active=True):
        if any(c.name == name for c in self.children):
            raise ValueError(f"{self.path}/{name} is written twice")
        child = Node(name, position, rotation, scale, active, self)
        self.children.append(child)
        return child

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        raise KeyError(f"{self.path} has no child {name}")

    def find(self, relative):
        node = self
        for part in relative.strip("/").split("/"):
            node = node.child(part)
        return node

    def with_(self, *components):
        self.components.extend(components)
        return self

    def document(self):
        d = {"name": self.name}
        if not self.active:
            d["active"] = False
        if self.position is not None:
            d["position"] = [rnd(v) for v in self.position]
        if self.rotation is not None:
            d["rotation"] = [rnd(v) for v in self.rotation]
        if self.scale is not None:
            d["scale"] = self.scale
        if self.components:
            d["components"] = self.components
        if self.children:
            d["children"] = [c.document() for c in self.children]
        return d


class Scene:
    def __init__(self):
        self.materials = {}
        self.layers = ["Default Stackable"]
        self.prefabs = []
        # Data assets by kind and name, beside the materials and the layer table.
        self.assets = {}
        self.roots = []
        self.floors = []
        self.walls = []
        self.obstacles = []
        self.build = {}

    def material(self, name, colour):
        if name in self.materials and self.materials[name] != colour:
            raise ValueError(f"material {name} is given two colours")
        self.materials[name] = colour
        return name

    def root(self, name, position=None, rotation=None, active=True):
        if any(r.name == name for r in self.roots):
            raise ValueError(f"/{name} is written twice")
        node = Node(name, position, rotation, None, active)
        self.roots.append(node)
        return node

    def find(self, path):
        first, _, rest = path.strip("/").partition("/")
        for r in self.roots:
            if r.name == first:
                return r.find(rest) if rest else r
        raise KeyError(path)

    def floor(self, x0, z0, x1, z1, area):
        """A walkable plan rectangle with the given area number."""
        corners = [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]
        self.floors.append({"outline": [[to_world(x, z)[0], to_world(x, z)[2]] for x, z in corners],
                            "height": 0, "area": area})

    def document(self):
        layers = self.layers + [""] * 0
        nav = {"floors": self.floors}
        if self.walls:
            nav["walls"] = self.walls
        if self.obstacles:
            nav["obstacles"] = self.obstacles
        if self.build:
            nav["build"] = self.build
        return {
            "format": 1,
            "assets": {
                "Material": {name: {"colour": colour} for name, colour in self.materials.items()},
                "StackableLayers": {"StackableLayers": {"_layers": layers}},
                **self.assets,
            },
            "prefabs": self.prefabs,
            "objects": [r.document() for r in self.roots],
            "navigation": nav,
        }


def box(node, size, material, shape="Box"):
    """Gives `node` a drawn shape."""
    return node.with_(comp("MeshRenderer", _shape=shape, _size=[rnd(v) for v in size], _materials=[material]))


def pad(node, size, material, name="Pad"):
    """A flat coloured square lying on the floor under `node`."""
    p = node.add(name, position=[0, 0.02, 0], rotation=[90, 0, 0])
    return p.with_(comp("MeshRenderer", _shape="Quad", _size=[size, size, 1], _materials=[material]))


def world_label(node, text, name="Label", height=2.4, size=(360, 90), font=56, active=True):
    """A text standing over `node`, turned to face the camera."""
    lab = node.add(name, position=[0, height, 0], rotation=[52, 0, 0], active=active)
    lab.with_(comp("Canvas", _space="World", _worldUnitsPerPixel=0.01), comp("UiRect", _size=list(size)))
    t = lab.add("Text")
    t.with_(comp("UiRect", _size=list(size)), comp("TextField", _text=text, _fontSize=font))
    return lab
