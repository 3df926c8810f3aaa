"""Shared strokes for drawing inside the 64 × 64 box of an icon or an item."""

from ..svg import WHITE, document, group, line, mirrored, number, oval, path, place, solid

SIDE = 64
CENTRE = SIDE // 2


def icon(*drawings):
    """The text of an icon's SVG file."""
    return document("".join(drawings), SIDE, SIDE)


def fit(*drawings, at=(CENTRE, CENTRE), scale=1, turn=0):
    """Drawings scaled and turned about the centre of the box, which then moves to `at`."""
    return place(place("".join(drawings), -CENTRE, -CENTRE), *at, scale, turn)


def pair(*drawings):
    """Drawings together with their mirror image in the other half of the box."""
    return mirrored(group(*drawings), CENTRE)


def disc(x, y, radius):
    """Path data for a circle."""
    return oval(x, y, radius, radius)


def box(x, y, width, height, corner=0):
    """Path data for a rectangle with rounded corners."""
    across, down, r = number(width - 2 * corner), number(height - 2 * corner), number(corner)
    if not corner:
        return f"M{x} {y}h{across}v{down}h-{across}Z"
    return (f"M{x + corner} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} -{r} {r}"
            f"h-{across}q-{r} 0 -{r} -{r}v-{down}q0 -{r} {r} -{r}Z")


def ball(x, y, radius, colour):
    """A glossy sphere: a bead, a gem, a pill."""
    gloss = oval(x - radius * 0.35, y - radius * 0.4, radius * 0.2, radius * 0.16)
    return solid(disc(x, y, radius), colour, min(2, radius / 3)) + path(gloss, WHITE, opacity=0.75)


def shine(outline):
    """A streak of reflected light."""
    return line(outline, WHITE, 2, opacity=0.6)
