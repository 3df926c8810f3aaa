"""Portrait frames, one for each rebirth. The opening is a circle of radius 44 in the middle."""

from studio.creatures.features import flame, gem, scatter
from studio.svg import (GOLD, circle, darken, document, inked, lighten, line, metal, mirrored, oval, place,
                        polar, radial, star)


def _ring(colour):
    return (inked(oval(0, 0, 51, 51) + oval(0, 0, 44, 44), metal(colour), 1.4, fill_rule="evenodd")
            + circle(0, 0, 47.5, "none", stroke=lighten(colour, 0.6), stroke_width=0.7))


def _around(drawing, radius, turns):
    return scatter(drawing, *((*polar(0, 0, radius, turn), 1, turn) for turn in turns))


def _studs(colour, _):
    return _around(inked(star(0, 0, 5, 3, 4), metal(colour), 1), 47.5, range(0, 360, 90))


def _jewels(colour, light):
    return _around(inked(star(0, 0, 9, 5, 4), metal(colour), 1.1)
                   + gem(0, 0, 3, light), 50, range(0, 360, 90))


def _laurels(colour, _):
    leaf = inked("M4 2Q-8 2-12-9Q1-10 4 2Z", metal(colour), 1.1)
    return mirrored(_around(leaf, 51, range(105, 175, 12)))


def _crown(colour, light):
    return (inked("M-15-45-21-59-9-54 0-63 9-54 21-59 15-45Q0-49-15-45Z", metal(colour), 1.3)
            + gem(0, -52, 3.4, light))


def _wings(colour, _):
    quills = line("M51 4Q57-4 58-8M52-12Q56-20 56-26M46-28Q52-34 52-44", darken(colour), 0.9)
    wing = "M46 20Q62 10 62-10L58-6Q64-20 61-34L56-26Q59-42 52-55Q48-40 36-36Q56-12 46 20Z"
    return mirrored(inked(wing, metal(colour), 1.2) + quills)


def _flames(_, light):
    corona = circle(0, 0, 63, radial((0.7, light, 0), (0.78, light, 0.8), (1, light, 0)))
    return corona + _around(place(flame(light), scale=0.52), 48, range(0, 360, 15))


# Metal, jewel colour, ornaments behind the ring, ornaments on it.
FRAMES = (
    ("#c08a56", "#c08a56", (), (_studs,)),
    ("#c4d2e4", "#4ae0a0", (), (_jewels,)),
    (GOLD, "#4ab0ff", (_laurels,), (_jewels,)),
    ("#c8a0f4", "#ff5ad0", (_wings, _laurels), (_jewels, _crown)),
    ("#ffd24a", "#ff4a36", (_flames, _wings, _laurels), (_jewels, _crown)),
)


def _frame(colour, light, behind, in_front):
    def ornaments(row):
        return "".join(ornament(colour, light) for ornament in row)
    return document(place(ornaments(behind) + _ring(colour) + ornaments(in_front), 64, 64))


def sprites():
    """The five frames."""
    return {f"玩家/{rebirths}转头像框": _frame(*row) for rebirths, row in enumerate(FRAMES)}
