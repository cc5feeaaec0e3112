"""Money piles: the spot by every sale point where its bills land (the money spawner and its bills
go on these objects), and the starting pile of the first tutorial."""

from places import STATIONS
from stations import place

BILLS_IN_TUTORIAL_PILE = 6


def pile_names():
    return [name for name in STATIONS if name.endswith("Money") and name != "TutorialMoney"]


def build(scene, prison):
    for name in pile_names():
        place(prison, name, None, None)
    pile = place(prison, "TutorialMoney", None, None)
    for i in range(BILLS_IN_TUTORIAL_PILE):
        pile.add(f"Bill{i}", position=[(i % 3) * 0.5 - 0.5, 0.05 + (i // 3) * 0.06, 0])
