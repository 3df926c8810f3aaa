"""Bodies with a shape of their own: slimes, eyes, spirits of water, cloud and wood, and animals."""

from studio.creatures.features import (blush, burning_eye, crease, fierce_eye, gleam, grin, jaws, pair,
                                       round_eyes, scatter)
from studio.creatures.rig import BONE, MAW, WOOD, Layer, body, part
from studio.svg import (GOLD, INK, WHITE, circle, darken, ellipse, glow, inked, lighten, line, linear, metal,
                        mirrored, oval, path, place, radial, rect, solid, tube)


def _eyeball(colour):
    iris = radial((0.2, lighten(colour, 0.7)), (0.7, colour), (1, darken(colour)))
    return (inked(oval(0, 0, 20, 18), radial((0.6, WHITE), (1, "#e3b9c4")))
            + line("M19 2 13 3 10 7M14-11 10-7M-13 12-11 9", "#e0485c", 0.9)
            + inked(oval(-3, 0, 11, 12), iris, 1.4) + ellipse(-4, 0, 3, 9, INK) + circle(-8, -5, 2.8, WHITE))


@body(head=(0, 78, 1.3), back=(0, 6))
def slime(p):
    """A glossy drop of jelly."""
    return (solid("M4 42C6 56 42 62 43 96Q50 117 28 117Q0 121-28 117Q-50 117-43 96C-42 62-10 60 4 42Z",
                  p.skin, 2.4)
            + path("M-34 106Q0 118 36 104Q32 114 0 115Q-28 115-34 106Z", lighten(p.skin, 0.5), opacity=0.6)
            + gleam("M-33 84Q-29 71-18 66", 4) + circle(-11, 62, 2, WHITE, opacity=0.7)
            + scatter(circle(0, 0, 3, WHITE, opacity=0.3), (30, 88), (24, 76, 0.6), (34, 98, 0.5)))


@part(Layer.HEAD)
def happy_face(p):
    """A slime's smile."""
    return (round_eyes(p.garb, 10, 8, 1, -3) + blush(17, 15, -3)
            + inked("M-7 15Q-3 16 1 15Q-3 24-7 15Z", MAW, 1.2))


@part(Layer.HEAD)
def angry_face(p):
    """A slime's snarl."""
    return pair(fierce_eye(p.light), 11, 6, 1.05, -3) + grin(-3, 16, 0.9)


@part(Layer.HEAD)
def mutant_face(p):
    """Too many eyes and too many teeth."""
    return (scatter(_eyeball(p.light), (-12, 3, 0.42), (7, 5, 0.3), (1, -7, 0.22), (20, 11, 0.18))
            + jaws(-3, 17, 0.85))


@body(head=(0, 50), hand=(-44, 88), lean=-3)
def ooze(p):
    """A heap of mire with dripping arms."""
    arm = solid("M20 60Q46 58 53 82Q55 98 50 98T46 90Q46 104 41 103T37 88Q32 80 22 84Z", p.skin)
    heap = ("M0 28C26 28 28 56 30 76Q30 102 48 110Q58 119 30 119H-30"
            "Q-58 119-48 110Q-30 102-30 76C-28 56-26 28 0 28Z")
    scum = ("M0 28Q21 28 25 50Q21 57 18 46Q14 38 10 44Q6 50 3 41"
            "Q-4 36-9 43Q-14 38-18 47Q-22 55-25 50Q-21 28 0 28Z")
    return (mirrored(arm) + solid(heap, p.skin) + solid(scum, p.garb, 1.3)
            + pair(ellipse(0, 0, 8, 7, INK) + burning_eye(p.light), 11, 57, x=-2)
            + inked("M-16 84Q-16 69-2 69T13 84Q9 89 6 81Q4 93-1 86Q-5 78-8 87Q-12 91-16 84Z", INK)
            + scatter(solid(oval(0, 0, 4, 4), p.light, 1.2), (20, 100), (-24, 108, 0.8), (10, 110, 0.6),
                      (-40, 72, 0.7)))


@body(head=(0, 54, 1.2), back=(0, -6))
def great_eye(p):
    """One vast eye, afloat."""
    feelers = mirrored(tube("M7 88Q13 98 6 104Q3 109 8 113M19 82Q30 92 24 100Q22 105 29 107", p.garb, 3.5))
    return (feelers + solid(oval(0, 60, 32, 32), p.skin, 2.4) + place(_eyeball(p.light), -1, 57, 1.12)
            + solid("M-26 52Q-20 33 0 34T25 52Q12 43-1 47Q-14 43-26 52Z", darken(p.skin, 0.15), 1.8)
            + jaws(-1, 82, 0.7))


@body(head=(0, 52, 1.1))
def storm_cloud(p):
    """A thundercloud in a temper."""
    bolt = glow(0, 16, 18, p.light) + inked("M-3 0H8L3 12H10L-6 36-2 19H-9Z", lighten(p.light, 0.3), 1.5)
    cloud = ("M-38 86C-62 86-62 56-42 54C-46 34-26 28-19 34C-12 16 18 18 22 36C38 28 50 42 44 55"
             "C64 60 60 86 38 86Q28 97 14 90Q0 99-14 90Q-28 97-38 86Z")
    return (scatter(bolt, (-28, 84, 0.85, 10), (4, 84), (34, 82, 0.75, -14)) + solid(cloud, p.skin, 2.4)
            + crease("M-42 54Q-32 54-31 63M44 55Q34 56 35 65Q37 71 43 68", p.skin)
            + gleam("M-13 34Q-6 25 5 27", 3) + pair(fierce_eye(p.light), 14, 56, 1.35, -3) + jaws(-3, 72))


@body(head=(0, 52, 1.1))
def billow(p):
    """A wave with a will of its own."""
    arm = (solid("M18 84Q42 86 42 68Q38 60 32 64Q34 48 48 52C68 62 56 104 20 104Z", p.skin)
           + gleam("M38 56Q50 54 53 68"))
    wave = "M-34 116Q-20 98-27 70C-36 36-10 14 18 16Q32 18 34 30Q24 24 19 33C36 52 22 90 36 116Z"
    foam = ("M-50 118Q-56 106-42 107Q-38 98-28 107Q-18 101-11 110"
            "Q0 102 10 110Q19 101 28 107Q38 98 43 107Q56 106 50 118Z")
    return (mirrored(arm) + solid(wave, p.skin) + gleam("M-21 46Q-14 24 12 22", 3.5)
            + gleam("M-12 88q10 6 26 0M-8 97q8 4 18 0", 1.5)
            + inked(foam, linear((0, WHITE), (1, p.light)), 1.8) + pair(fierce_eye(p.light), 11, 54, 1.1, -2)
            + jaws(-2, 69, 0.9))


@body()
def treant(p):
    """An old tree that woke up angry."""
    bough = tube("M18 76Q40 84 46 66M46 66 56 60M46 66 44 55M45 70 57 73", WOOD, 4.5)
    trunk = ("M-22 40H22Q17 80 24 100Q30 112 42 118H20L12 111 6 119H-8"
             "L-14 111-22 118H-42Q-28 110-24 100Q-17 80-22 40Z")
    leaves = ("M-36 48C-58 48-56 22-38 22C-38 6-18 4-12 11C-4 0 16 2 20 12C36 6 44 18 41 25"
              "C58 30 52 50 34 48Q24 58 12 48Q0 56-12 48Q-24 58-36 48Z")
    return (mirrored(bough) + solid(trunk, WOOD) + crease("M-15 94-19 108M14 92 19 108M0 101v8", WOOD)
            + solid(leaves, p.skin)
            + line("M-38 32q6 7 13 1M-12 22q7 7 14 0M18 34q7 6 13-1M-12 38q5 5 11 1", lighten(p.skin), 1.8)
            + scatter(solid(oval(0, 0, 3, 3), "#f0604a", 1.2), (-26, 19), (12, 25), (38, 38))
            + pair(ellipse(0, 0, 8, 7, INK) + burning_eye(p.light), 10, 66, x=-2)
            + inked("M-14 92-12 81-7 85-2 79 3 85 8 81 11 92 4 89-2 95-7 89Z", INK))


@body(head=(-20, 60, 1.05))
def quadruped(p):
    """A four-footed beast with a streaming tail."""
    def leg(colour):
        return (solid("M-7 84H9Q10 100 5 108V118H-12Q-13 111-6 109Z", colour)
                + line("M-7 114v4M-2 114v4", INK, 1.1))
    return (solid("M36 82C62 82 64 56 52 36Q52 48 44 52L43 44Q30 62 36 82Z", p.trim)
            + scatter(leg(darken(p.skin, 0.25)), (-28, -2), (22, -2))
            + solid("M-28 70Q-8 58 14 68C44 62 52 98 30 102H-14Q-36 98-28 70Z", p.skin)
            + scatter(leg(p.skin), (-10, 0), (37, 0))
            + line("M12 72q5 6 1 13M22 71q5 5 2 11M31 73q4 3 3 7", p.light, 2.4))


@part(Layer.HEAD)
def glutton_head(p):
    """A lion-dog biting on a coin."""
    brow = solid("M3-11Q10-20 20-12Q12-12 5-7Z", p.trim, 1.2)
    return (solid("M-4-18Q-5-32 3-39Q2-28 5-18Z", BONE, 1.5) + solid(oval(0, 1, 23, 21), p.skin)
            + round_eyes(p.light, 11, -3, 0.9, -1) + pair(brow, 0, 0, x=-1) + jaws(-1, 11)
            + place(_coin(), -1, 21) + inked("M-6 2H4L-1 7Z", MAW, 1.4))


def _coin():
    return inked(oval(0, 0, 7, 7), metal(GOLD), 1.4) + rect(-2, -2, 4, 4, darken(GOLD, 0.7))


@part(Layer.OUTFIT)
def hoard(_):
    """Coins and ingots underfoot."""
    ingot = solid(oval(0, -6, 6, 5), GOLD, 1.4) + inked("M-13-8Q0-2 13-8Q11 4 0 4T-13-8Z", metal(GOLD), 1.5)
    return (scatter(_coin(), (-52, 113), (52, 114, 0.8), (20, 117, 0.7))
            + scatter(ingot, (-38, 117), (6, 118, 0.9)))


@body(head=(-4, 74, 0.95))
def scorpion(p):
    """A desert giant with claws and a sting."""
    claw = (tube("M18 96 40 98 45 88", p.skin, 5)
            + solid("M44 92C28 88 30 68 40 60Q39 72 45 76Q51 72 50 62C64 72 60 90 44 92Z", p.skin))
    joints = scatter(solid(oval(0, 0, 9, 9), p.garb), (22, 74), (29, 60), (32, 46, 0.95), (29, 33, 0.9),
                     (20, 23, 0.85), (8, 18, 0.8))
    return (joints + solid("M4 11Q-16 4-24 26Q-14 19-8 23Q4 28 4 11Z", p.light)
            + mirrored(tube("M16 102 34 106 42 117M12 106 22 110 25 118", p.garb, 3))
            + solid(oval(0, 94, 28, 17), p.garb) + crease("M-22 100Q0 112 22 100", p.garb) + mirrored(claw))


@body(head=(0, 50, 1.1), back=(0, 2))
def kraken(p):
    """A giant octopus."""
    arm = solid("M2 84H22Q20 104 32 108Q38 108 38 102Q46 118 28 119Q6 118 2 84Z", p.skin)
    return (mirrored(arm) + solid("M-9 86H9Q10 104 4 112Q0 120-10 118Q-2 110-9 86Z", p.skin)
            + solid("M0 22C40 22 38 62 26 74Q32 94 0 94T-26 74C-38 62-40 22 0 22Z", p.skin, 2.4)
            + gleam("M-25 48Q-22 32-10 29", 3.5)
            + scatter(circle(0, 0, 3.5, p.light, opacity=0.6), (18, 40), (24, 51, 0.7), (10, 48, 0.5))
            + pair(fierce_eye(p.light), 13, 66, 1.3, -2) + jaws(-2, 80, 0.7))


@part(Layer.OUTFIT)
def grafts(p):
    """Stitches and stray eyes on a giant."""
    return (line("M-22 62 14 90M-17 71l5-7M-9 77l5-7M-1 83l5-7M7 89l5-7", INK, 1.5)
            + scatter(_eyeball(p.light), (14, 70, 0.4), (-36, 60, 0.36), (37, 60, 0.26)))
