"""Assistants: the stacking assistants' starting posts (placeholders, switched on when hired). The
control assistant is built with the cells it works (cells.py)."""

from stations import place

STACKING = ["StackingAssistant1", "StackingAssistant2", "StackingAssistant3", "StackingAssistant4"]


def build(scene, prison):
    for name in STACKING:
        place(prison, name, "Assistant", [0.8, 1.8, 0.8], active=False)
