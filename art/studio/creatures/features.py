"""Eyes, teeth and other small things that many creatures share."""

from studio.creatures.rig import MAW
from studio.svg import (INK, WHITE, circle, darken, ellipse, glow, inked, lighten, line, linear, mirrored,
                        oval, path, place, solid)


def pair(eye, gap, y, scale=1, x=0):
    """Two eyes, each `gap` from x."""
    return place(mirrored(place(eye, gap, 0, scale)), x, y)


def round_eyes(colour, gap, y, scale=1, x=0):
    """Large friendly eyes, both lit from the same side."""
    iris = linear((0.25, INK), (1, lighten(colour, 0.15)))
    eye = (inked(oval(0, 0, 4.4, 5.6), iris, 1.2) + circle(-1.4, -2.2, 1.9, WHITE)
           + circle(1.6, 2.4, 0.9, WHITE))
    return place(eye, x - gap, y, scale) + place(eye, x + gap, y, scale)


def fierce_eye(colour):
    """A slit-pupilled eye under a scowl."""
    return (inked("M-6 1 7-5Q8 5 0 5Q-5 5-6 1Z", linear((0, colour), (1, lighten(colour, 0.7))), 1.4)
            + ellipse(0.5, 1.2, 1.5, 3.2, INK) + circle(3.4, -0.4, 1, WHITE) + line("M-7 1 8-6", INK, 2.6))


def burning_eye(colour):
    """A pupilless eye that shines in the dark."""
    return (glow(0, 0, 10, colour) + path("M-5 1 6-4Q6 4 0 4Q-4 4-5 1Z", lighten(colour, 0.3))
            + circle(1, 1, 1.6, WHITE))


def grin(x, y, scale=1):
    """An open mouth with two fangs."""
    mouth = inked("M-10-2Q0 2 10-2Q8 8 0 8T-10-2Z", MAW, 1.5) + ellipse(0, 5.6, 4, 1.7, "#e0607a")
    return place(mouth + mirrored(inked("M3.5 0 6 5 8.5-1Z", WHITE, 0.8)), x, y, scale)


def jaws(x, y, scale=1):
    """A wide mouth full of teeth."""
    teeth = "M-14-3-11 4-8-1-5 5-2.5 0 0 6 2.5 0 5 5 8-1 11 4 14-3Q0 0-14-3ZM-8 9-6 6-3 11 3 11 6 6 8 9 0 12Z"
    return place(inked("M-15-4Q0 0 15-4Q13 12 0 12T-15-4Z", MAW, 1.8) + path(teeth, WHITE), x, y, scale)


def blush(gap, y, x=0):
    """Rosy cheeks."""
    return pair(ellipse(0, 0, 4, 2.2, "#ff7d96", opacity=0.5), gap, y, x=x)


def gleam(outline, width=2.5):
    """The highlight on a curved surface."""
    return line(outline, WHITE, width, opacity=0.55)


def crease(outline, colour, width=1.4):
    """A fold in a surface of the given colour."""
    return line(outline, darken(colour, 0.5), width)


def gem(x, y, radius, colour):
    """A shining round stone."""
    return (glow(x, y, radius * 2.4, colour) + solid(oval(x, y, radius, radius), colour, 1.2)
            + circle(x - radius / 3, y - radius / 3, radius / 3, WHITE))


def fist(colour):
    """A hand closed about the origin."""
    return solid(oval(0, 0, 6, 5.5), colour) + crease("M-5-1.5h4M-5 1.5h4", colour, 1)


def flame(colour):
    """A tongue of fire, 30 tall, that rises from the origin."""
    outline = "M0 0C-12 0-12-11-7-18Q-6-13-4-13Q-6-23 3-30Q1-21 7-16C12-10 11 0 0 0Z"
    return (path(outline, linear((0, colour), (1, lighten(colour, 0.25))))
            + place(path(outline, lighten(colour, 0.8)), 0, -1, 0.5))


def shard(colour):
    """A crystal, 30 tall, that stands on the origin."""
    return (inked("M-4 0-7-18 0-30 7-18 4 0Z", lighten(colour, 0.45), 1.6)
            + path("M0-28 6-18 3.4-1H0Z", darken(colour, 0.15)))


def scatter(drawing, *placings):
    """Copies of a drawing, each placed by a tuple of arguments of `place`."""
    return "".join(place(drawing, *placing) for placing in placings)
