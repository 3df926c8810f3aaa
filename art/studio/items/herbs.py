"""The plants of alchemy and of the dungeons."""

from ..icons.frame import ball, pair
from ..icons.inks import BLUE, CYAN, GREEN, JADE, PAPER, WOOD, YELLOW
from ..svg import WHITE, glow, group, lighten, line, path, place, solid, sparkle, star, tube


def leaf(x, y, turn, colour=GREEN, scale=1):
    """A leaf that grows from (x, y)."""
    rib = line("M0 -3V-17", lighten(colour, 0.6), 1)
    return place(solid("M0 0Q-11 -11 0 -24Q11 -11 0 0Z", colour, 1.5) + rib, x, y, scale, turn)


def star_flower():
    return group(
        tube("M32 30Q35 46 29 60", GREEN, 2.5),
        leaf(31, 56, -65),
        leaf(32, 54, 65),
        glow(32, 24, 24, YELLOW),
        *(leaf(32, 24, turn, "#b48cff", 0.9) for turn in range(0, 360, 72)),
        solid(star(32, 24, 9, 4.5), YELLOW, 1.2),
    )


def water_vine():
    return group(
        tube("M22 60C55 48 8 36 26 18C38 4 55 14 46 23Q39 26 39 19", "#2a9fb0", 3.5),
        leaf(32, 48, 80, CYAN),
        leaf(26, 38, -90, BLUE, 0.9),
        leaf(25, 20, -45, CYAN, 0.85),
        solid("M53 27Q62 40 53 40Q44 40 53 27Z", "#c8f2ff", 1.2),
    )


def glass_grass():
    blade = "M0 0Q-6 -12 0 -25Q6 -12 0 0Z"
    fan = ((52, JADE, 1.4), (25, "#7ce8b0", 1.9), (0, "#b8ffe0", 2.2))
    return group(
        *(pair(place(solid(blade, colour, 0.9) + line("M0 -3V-18", WHITE, 0.5), 32, 59, size, turn))
          for turn, colour, size in fan),
        sparkle(52, 10, 5),
        sparkle(10, 22, 4),
    )


def thorn_fruit():
    return group(
        solid(star(32, 37, 25, 16, 11), "#6a8a30"),
        ball(32, 37, 17, "#e8552e"),
        path("M28 38l3 -6l2 7ZM37 45l5 -4l-1 7ZM22 44l1 -5l4 5ZM38 33l4 -4v6Z", PAPER),
        tube("M32 21Q31 10 26 6", WOOD, 2.5),
        leaf(32, 16, 62, GREEN, 0.9),
    )
