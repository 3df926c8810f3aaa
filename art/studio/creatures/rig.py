"""How a creature is put together: a body, a palette, and parts that mount on the body.

Bodies are drawn about x = 0 and stand on y = 118. A part is drawn about its own origin: the middle of
a head some 44 wide for whatever belongs to the head, the grip for whatever is held.
"""

from enum import Enum, auto
from typing import Callable, NamedTuple

from studio.svg import document, ellipse, place, radial

BONE = "#efe6cf"
STEEL = "#b9c6d8"
WOOD = "#96623a"
MAW = "#4a1226"


class Palette(NamedTuple):
    """A creature's colours; `light` is that of its eyes and its magic."""

    skin: str
    garb: str
    trim: str
    light: str


class Layer(Enum):
    """The layers of a creature, from back to front."""

    AURA = auto()
    BACK = auto()
    MANE = auto()
    BODY = auto()
    OUTFIT = auto()
    HORNS = auto()
    HEAD = auto()
    HAT = auto()
    WEAPON = auto()
    OFF_HAND = auto()


class Part(NamedTuple):
    """A drawing on one layer. A body also says where the other layers mount, as arguments of `place`."""

    layer: Layer
    draw: Callable[[Palette], str]
    mounts: dict


def part(layer):
    """Decorator: make a drawing function a part on `layer`."""
    return lambda draw: Part(layer, draw, {})


def body(head=(0, 46), hand=(-31, 88), lean=-10, back=(0, 0)):
    """Decorator: make a drawing function a body with these mounting points; its weapon leans by `lean`."""
    mounts = dict.fromkeys((Layer.MANE, Layer.HORNS, Layer.HEAD, Layer.HAT), head)
    mounts |= {Layer.BACK: back, Layer.WEAPON: (*hand, 1, lean), Layer.OFF_HAND: (-hand[0], hand[1])}
    return lambda draw: Part(Layer.BODY, draw, mounts)


def assemble(palette, trunk, *parts):
    """The drawing of the body `trunk` with its parts."""
    layers = sorted((trunk, *parts), key=lambda piece: piece.layer.value)
    return "".join(place(piece.draw(palette), *trunk.mounts.get(piece.layer, ())) for piece in layers)


def staged(drawing):
    """The sprite of a drawing that stands on its shadow."""
    shadow = ellipse(0, 118, 46, 8, radial((0, "#000000", 0.65), (0.6, "#000000", 0.45), (1, "#000000", 0)))
    return document(place(shadow + drawing, 64))
