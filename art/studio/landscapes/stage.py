"""How a landscape is put together.

A landscape is a mood and a list of layers, back to front. A layer is a function from the `Scene` to a
drawing. A prop is a function from a body colour and a light colour to a drawing about 100 units tall,
whose foot is the origin; `one` and `row` make layers of props.
"""

from random import Random
from typing import NamedTuple

from ..svg import NIGHT, darken, document, flipped, linear, mix, place, rect

WIDTH = 450
HEIGHT = 240
HORIZON = 156

# Depths: the nearer a thing is, the lower it stands and the less haze lies over it.
FAR = 0.3
MID = 0.65
NEAR = 1.0


class Mood(NamedTuple):
    """The colours of a landscape."""

    sky: str
    haze: str
    land: str
    light: str


class Scene:
    """One landscape being drawn. Its name seeds the scatter, so it comes out the same every time."""

    def __init__(self, name, mood):
        self.mood = mood
        self._random = Random(name)

    def between(self, low, high):
        """The next scattered whole number."""
        return round(low + (high - low) * self._random.random())

    def tone(self, depth):
        """The colour of a silhouette at `depth`."""
        return mix(self.mood.haze, darken(self.mood.land, 0.55), 0.2 + 0.8 * depth)

    def stand(self, prop, x, scale, depth):
        """A prop set on the ground."""
        foot = HORIZON + 2 + round(26 * depth**3)
        return place(prop(self.tone(depth), self.mood.light), x, foot, scale)


def one(prop, x, scale=1, depth=MID):
    """A layer of a single prop."""
    return lambda scene: scene.stand(prop, x, scale, depth)


def flanks(prop, scale=1, depth=NEAR, inset=22):
    """A layer that frames the picture with a prop at either edge."""
    return lambda scene: (scene.stand(prop, inset, scale, depth)
                          + flipped(scene.stand(prop, inset, scale * 0.88, depth), WIDTH // 2))


def row(prop, count, scale=0.6, depth=FAR):
    """A layer of props strewn across the whole width."""
    def draw(scene):
        places = (WIDTH * (100 * index + scene.between(15, 85)) // (100 * count) for index in range(count))
        return "".join(scene.stand(prop, x, scale * scene.between(70, 120) / 100, depth) for x in places)
    return draw


def landscape(name, mood, *layers):
    """The text of a backdrop's SVG file."""
    scene = Scene(name, mood)
    sky = linear((0, mood.sky), (0.3, mix(mood.sky, mood.haze, 0.4)), (0.62, mood.haze))
    dusk = linear((0, NIGHT, 0), (1, NIGHT, 0.55))
    drawing = "".join(layer(scene) for layer in layers)
    return document(rect(0, 0, WIDTH, HEIGHT, sky) + drawing + rect(0, 190, WIDTH, 50, dusk), WIDTH, HEIGHT)
