"""Plain light-gold glyphs for buttons."""

from ..svg import group, line, path, star
from .frame import box, disc
from .inks import PALE_GOLD

STROKES = {
    "返回": "M28 14L10 32L28 50M11 32H54",
    "关闭": "M15 15L49 49M49 15L15 49",
    "勾": "M11 34L26 49L54 17",
    "左": "M41 12L21 32L41 52",
    "右": "M23 12L43 32L23 52",
}


def stroke(outline):
    return line(outline, PALE_GOLD, 6.5)


def lock():
    keyhole = "M30 43A4.5 4.5 0 1 1 34 43V50H30Z"
    return group(
        line("M21 28V20A11 11 0 0 1 43 20V28", PALE_GOLD, 5.5),
        path(box(12, 27, 40, 31, 6) + keyhole, PALE_GOLD, fill_rule="evenodd"),
    )


def pencil():
    return group(
        path("M9 55L12 41L37 16L48 27L23 52ZM40 13L45 8Q47 6 50 9L55 14Q58 17 56 19L51 24Z", PALE_GOLD),
        line("M33 55H54", PALE_GOLD, 4),
    )


def plain_star():
    return path(star(32, 34, 28, 13, 5), PALE_GOLD)


def hint():
    return group(line(disc(32, 32, 25), PALE_GOLD, 4), line("M32 18V35M32 45V45.5", PALE_GOLD, 6.5))
