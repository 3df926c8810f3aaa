"""The hero: a young swordsman in portrait, in battle and in meditation."""

from typing import NamedTuple

from studio.creatures.features import blush, crease, gem, pair, round_eyes, scatter
from studio.creatures.rig import STEEL, staged
from studio.svg import (GOLD, INK, WHITE, circle, darken, document, ellipse, flipped, glow, group, inked,
                        lighten, line, linear, metal, mirrored, mix, oval, path, place, polar, radial,
                        sparkle, tube)

QI = "#7fe4ff"


class Attire(NamedTuple):
    """The hero's colours, which his reflection reverses."""

    skin: str = "#ffe2c8"
    hair: str = "#343a68"
    robe: str = "#f4f6ff"
    lining: str = "#3f78c8"
    ribbon: str = "#e2504a"
    light: str = QI


HERO = Attire()
REFLECTION = Attire("#cfc8ec", "#d8dcf4", "#5a4c8c", "#9a3cb8", "#5ce0ff", "#ff4a7a")


def _silk(outline, colour, width=1.3):
    return inked(outline,
                 linear((0.15, lighten(colour, 0.15)), (1, mix(colour, "#3a4890", 0.4)), end=(0.5, 1)), width)


def _back_hair(a):
    ribbon = _silk("M3-29C18-38 24-22 39-29Q34-18 24-23T3-27Z", a.ribbon, 1)
    hair = "M0-21C28-21 21 10 30 30Q25 30 22 26Q23 34 18 38H-18Q-23 34-22 26Q-25 30-30 30C-21 10-28-21 0-21Z"
    return ribbon + _silk(hair, a.hair)


def _open_eyes(a):
    lids = line("M-5-3.5Q0-6.5 5.5-3.5", INK, 1.8) + line("M-4-7.5 4-9", darken(a.hair), 1.1)
    return round_eyes(a.light, 8, 5, 0.8, 1) + pair(lids, 8, 5, x=1)


def _closed_eyes(a):
    lid = line("M-4.5 0Q0 3.8 5-.3", INK, 1.4) + line("M-4-5Q0-6.8 5-5.4", a.hair, 1)
    return pair(lid, 8, 5.5)


def _head(a, eyes):
    knot = (_silk(oval(0, -29, 7, 7), a.hair) + inked("M-13-28 5-26.5-13-25.5Z", GOLD, 0.8)
            + inked("M-7-21-6-29-3-27 0-33 3-27 6-29 7-21Z", metal(GOLD), 1) + gem(0, -25, 1.5, a.light))
    face = inked("M0-17Q18-17 18 1Q17 15 0 20Q-17 15-18 1Q-18-17 0-17Z",
                 linear((0.15, mix(a.skin, "#c07868", 0.45)), (0.45, a.skin)), 1.2)
    fringe = ("M0-22C22-22 24-2 20 10Q19 20 15 26Q18 10 15-1Q10-3 7-9L7-4Q2-7 0-13Q-3-5-10-2L-9-7"
              "Q-12-2-15 0Q-18 10-15 26Q-19 20-20 10C-24-2-22-22 0-22Z")
    return (face + eyes(a) + group(blush(11, 11.5), opacity=0.55)
            + line("M-2.4 14Q.4 15.8 3 14", "#a8504c", 1) + path("M0-6.5 1.4-3.5 0-.5-1.4-3.5Z", a.ribbon)
            + _silk(fringe, a.hair) + line("M-16-10Q-13-17-6-18M6-18Q11-17 14-13", lighten(a.hair, 0.4), 1.4)
            + knot)


def _tunic(a):
    """The robe from the neck, at the origin, down to the sash."""
    return (_silk("M-6-1-15 3Q-16 16-13 29H13Q16 16 15 3L6-1Z", a.robe)
            + inked("M-5-3H5V2L0 8-5 2Z", a.skin, 0.8) + inked("M-5-1 2 9-1 13-9 0Z", a.lining, 0.8)
            + inked("M5-1 9 0-6 23H-11Z", a.lining, 0.8) + line("M9 1-5 22", GOLD, 0.8)
            + _silk("M-14 22H14V29H-14Z", a.lining, 1) + line("M-13 25.5H13", GOLD, 1))


def _sword(a):
    return (glow(0, -34, 20, a.light, 0.55) + inked("M-3-7V-52L0-60 3-52V-7Z", metal(lighten(STEEL)), 1.3)
            + line("M0-10V-52", a.light, 1.2) + tube("M0 0V9", a.lining, 1.6)
            + line("M0 11Q-1 18-7 21", a.ribbon, 2.4) + inked("M-8-9 0-7 8-9 5-4H-5Z", metal(GOLD), 1.1)
            + inked(oval(0, 1, 4.5, 4.2), a.skin, 1.3))


def _standing(a):
    boots = _silk("M-18 102H-7L-9 118H-23Q-23 114-19 112ZM6 102H17V112Q25 114 25 118H8Z", darken(a.lining),
                  1.6)
    skirt = (_silk("M-13 84H13L23 107Q0 114-29 105Q-18 98-13 84Z", a.robe, 1.6)
             + _silk("M-4 86H5L9 110H-7Z", a.lining, 1) + line("M-25 104-9 108M11 108 20 105", GOLD, 1.4)
             + _silk("M-11 84Q-26 94-42 86Q-34 102-11 88Z", a.ribbon, 1.1))
    rear = (inked(oval(-28, 80, 4, 4), a.skin, 1.3)
            + _silk("M-13 62Q-24 65-28 75L-19 90Q-13 78-13 62Z", a.robe, 1.5))
    front = _silk("M13 62Q22 70 32 72L27 93Q14 84 13 62Z", a.robe, 1.5) + line("M30 74 26 89", a.lining, 2.6)
    return place(place(flipped(_back_hair(a)), 0, 41) + boots + skirt + rear + front + place(_tunic(a), 0, 60)
                 + place(_head(a, _open_eyes), 1, 41) + place(_sword(a), 35, 78, 1, 20), -4)


def reflection():
    """The hero's dark double, stepping out of a mirror."""
    glass = ellipse(0, 62, 47, 57, radial((0, "#c8a8ff", 0.7), (1, "#6a4ac8", 0.25)), stroke=STEEL,
                    stroke_width=2.5)
    return glass + line("M22 18 38 40M31 19 39 30", WHITE, 1.6, opacity=0.5) + flipped(_standing(REFLECTION))


def _halo():
    rays = scatter(line("M0-47V-50", GOLD, 0.5), *((0, 56, 1, turn) for turn in range(0, 360, 6)))
    stars = scatter(sparkle(0, 0, 2.6, lighten(GOLD)),
                    *(polar(0, 56, 52, turn) for turn in range(0, 360, 30)))
    rings = group(circle(0, 56, 52, "none"), circle(0, 56, 45, "none"), stroke=GOLD, stroke_width=0.6)
    moon = circle(0, 45, 34, radial((0.45, "#fffdf0"), (0.85, "#ffe9a8"), (1, "#f4cc74")))
    return (glow(0, 62, 63, "#5c9cff", 0.6) + glow(0, 45, 45, "#ffd070", 1) + group(rings, rays, opacity=0.7)
            + stars + moon)


def _petals(*placings):
    petal = (path("M0 0C-13-5-10-17 0-24C10-17 13-5 0 0Z",
                  linear((0, "#ff9cc0"), (0.55, "#ffe8f0"),
                         (1, "#c8b8f0")), stroke="#8a4478", stroke_width=0.8)
             + line("M0-4V-17", "#f0a0c0", 0.6))
    return mirrored(scatter(petal, *placings))


def _crossed_legs(a):
    leg = (_silk("M8 86Q36 90 38 100Q38 109 20 109L-8 110Q-15 107-10 103Q0 101 6 97Z", a.robe)
           + line("M35 104Q30 107 20 106.5L-8 107.5", a.lining, 1.6)
           + crease("M28 98Q16 98 4 103", a.robe, 0.6))
    return _silk("M-13 85H13L16 106H-16Z", a.lining) + flipped(leg) + leg


def _cupped_hands(a):
    sleeve = (_silk("M12 61Q21 62 23 74Q29 84 28 94Q20 101 11 99L8 86Q16 84 14 76Z", a.robe)
              + crease("M17 82Q22 86 22 93", a.robe, 0.6) + inked("M8 86 11 85 15 99.5 11 99Z", a.lining, 0.8)
              + line("M12.6 86 16.4 98", GOLD, 0.8))
    hand = inked("M9 87Q7 84 5.5 85.5L6 88Q3 90 0 89.5V93Q7 94 10 91Z", a.skin, 0.7)
    pearl = circle(0, 82, 5, radial((0.3, WHITE), (1, a.light))) + sparkle(0, 82, 7.5)
    return mirrored(sleeve) + glow(0, 81, 14, a.light, 0.9) + mirrored(hand) + pearl


def _seated(a):
    return (place(_back_hair(a), 0, 43, 0.88) + _crossed_legs(a) + place(_tunic(a), 0, 60) + _cupped_hands(a)
            + place(_head(a, _closed_eyes), 0, 43, 0.88))


def _mist():
    cloud = path("M-14 4Q-19-1-11-3Q-10-9-3-7Q3-13 7-5Q14-6 13 0Q18 2 24 1Q14 7-14 4Z",
                 linear((0, "#f4f8ff"), (1, "#8cacf0", 0.6)))
    curl = line("M-9 1Q-8-4-3-3Q0 0-4 1M3-3Q7-3 7 1", "#7c94dc", 0.6)
    return place(cloud + curl, 42, 34, 0.7) + flipped(place(cloud + curl, 42, 47, 0.8))


def _meditating():
    stream = path("M18 66C50 52 62 76 46 86C38 92 46 102 60 96C46 110 30 94 41 83C54 72 42 60 20 71Z",
                  linear((0, QI, 0.9), (1, "#9c8cff", 0.35)))
    motes = scatter(glow(0, 0, 3, QI)
                    + circle(0, 0, 0.8, WHITE), (-38, 26), (42, 50, 0.8), (-56, 88), (55, 108, 0.8))
    return (_halo() + _mist() + mirrored(stream) + glow(0, 108, 20, "#ff9cc0")
            + _petals((26, 112, 1.05, 74), (22, 110, 1.05, 48)) + _seated(HERO)
            + _petals((18, 118, 1, 76), (8, 121, 0.85, 62), (3, 123, 0.72, 36), (0, 124, 0.66)) + motes)


def _portrait():
    sky = circle(0, 64, 62,
                 radial((0, "#7ab0e8"), (0.6, "#34549c"), (1, "#1a2452"), centre=(0.5, 0.4), radius=0.6))
    shoulders = (_silk("M-10 94Q-34 98-41 110A62 62 0 0 0 41 110Q34 98 10 94Z", HERO.robe, 2)
                 + inked("M-8 90H8V98L0 108-8 98Z", HERO.skin, 1.4)
                 + inked("M-9 94 4 110-2 116-17 96Z", HERO.lining, 1.4)
                 + inked("M9 94 17 96-3 125-13 124Z", HERO.lining, 1.4))
    return sky + place(_back_hair(HERO), 0, 64, 1.3) + shoulders + place(_head(HERO, _open_eyes), 0, 66, 1.55)


def sprites():
    """The hero's three pictures."""
    return {"玩家/头像": document(place(_portrait(), 64)),
            "玩家/战斗": staged(_standing(HERO)),
            "玩家/打坐": document(place(_meditating(), 64))}
