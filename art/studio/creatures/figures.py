"""Upright bodies that take a head and weapons."""

from studio.creatures.features import crease, fist, gem, gleam, scatter
from studio.creatures.rig import BONE, WOOD, body
from studio.svg import (INK, darken, glow, inked, lighten, line, linear, metal, mirrored, oval, path, place,
                        rect, solid, tube)

GIANT = {"head": (0, 42, 0.88), "hand": (-41, 92), "lean": -4}


def _arms(sleeve, hand, width=7):
    return mirrored(tube("M14 70Q25 75 30 86", sleeve, width) + place(fist(hand), 31, 88))


def _belt(p, y, reach):
    return (inked(f"M{-reach} {y - 3}H{reach}v6H{-reach}Z", darken(WOOD, 0.2), 1.4)
            + rect(-4, y - 4, 8, 8, metal(p.trim), rx=2, stroke=INK, stroke_width=1.3))


def _clawed_leg(p):
    return (solid("M3 96H18Q21 104 17 110Q24 112 23 118H5Z", p.skin)
            + inked("M10 119 12 114 15 119ZM17 119 19 114 23 119Z", BONE, 1))


@body()
def warrior(p):
    """A fighter in a belted jerkin."""
    return (mirrored(_clawed_leg(p)) + _arms(p.skin, p.skin)
            + solid("M-15 63H15Q21 80 20 103L8 101 0 106-8 101-20 103Q-21 80-15 63Z", p.garb)
            + tube("M-13 68 14 89", WOOD, 2.6) + _belt(p, 92, 20))


@body()
def skeleton(p):
    """Bare bones and a rag."""
    limbs = (tube("M8 96 12 105 11 114", p.skin, 3.4) + solid(oval(12, 105, 3.4, 3), p.skin, 1.4)
             + solid("M6 118Q6 111 13 112Q21 113 21 118Z", p.skin, 1.8))
    ribs = "M0 71Q10 69 15 73M0 77Q9 79 14 77M0 83Q7 86 11 83"
    return (mirrored(limbs) + _arms(p.skin, p.skin, 3.2) + path(oval(0, 78, 14, 11), INK)
            + glow(0, 79, 13, p.light) + mirrored(tube(ribs, p.skin, 2.4)) + tube("M0 66V92", p.skin, 3)
            + solid("M-14 92H14L18 104 10 101 5 108-1 102-8 107-11 101-18 103Z", p.garb, 1.8)
            + _belt(p, 93, 14))


@body()
def knight(p):
    """A suit of plate."""
    leg = inked("M4 96H17V109Q24 112 23 118H4Z", metal(p.garb)) + line("M6 108H16", p.trim, 2)
    tasset = inked("M2 92H18L23 103 7 106Z", metal(p.garb), 1.6)
    return (mirrored(leg + tasset) + _arms(darken(p.garb, 0.2), p.garb)
            + inked("M-17 64H17Q22 78 16 92H-16Q-22 78-17 64Z", metal(p.garb))
            + line("M-16 75 0 85 16 75", p.trim, 2) + gem(0, 78, 3.4, p.light) + _belt(p, 92, 17))


@body()
def sorcerer(p):
    """A long robe with wide sleeves."""
    sleeve = (place(fist(p.skin), 31, 88) + solid("M12 65Q27 68 33 82L22 102Q14 88 12 65Z", p.garb)
              + line("M31 83 22 99", p.trim, 2))
    return (solid("M-14 62H14Q17 96 30 116Q0 122-30 116Q-17 96-14 62Z", p.garb)
            + inked("M-5 88H5L10 118H-10Z", darken(p.garb, 0.5), 1)
            + mirrored(line("M11 66 0 84M5 90 10 117 27 114", p.trim, 2) + sleeve)
            + tube("M-14 88H14", p.trim, 3) + gem(0, 88, 3.4, p.light))


@body(**GIANT)
def brute(p):
    """A mountain of muscle."""
    arm = (solid("M22 52Q44 46 47 68Q54 80 49 92H33Q30 82 32 76L22 70Z", p.skin)
           + crease("M35 70Q41 73 46 69", p.skin) + solid(oval(41, 94, 9.5, 8.5), p.skin)
           + inked("M32 81H51L50 88H32Z", metal(p.trim), 1.5))
    return (mirrored(place(_clawed_leg(p), 2, -23.6, 1.2) + arm)
            + solid("M-26 52Q0 40 26 52Q33 72 21 96H-21Q-33 72-26 52Z", p.skin)
            + mirrored(crease("M0 66V90M0 73Q12 79 22 69M0 82H9", p.skin))
            + solid("M-22 94H22L24 104 12 102 7 112H-7L-12 102-24 104Z", p.garb) + _belt(p, 94, 22))


@body(**GIANT)
def golem(p):
    """Boulders held together by a burning core."""
    side = (solid("M6 94H24L29 118H5Z", p.skin) + solid("M32 66H48L50 82H33Z", darken(p.skin, 0.2))
            + solid("M32 80 50 77 57 92 51 105 34 105 28 94Z", p.skin)
            + line("M44 80 41 89 47 94 44 102", p.light, 1.6))
    shoulder = (solid("M22 50 38 44 52 54 51 68 34 72 24 64Z", p.skin)
                + path("M24 50 38 45 50 54 40 57 36 53 30 57Z", p.garb))
    return (mirrored(side) + solid("M-26 52H26L30 74 19 99H-19L-30 74Z", p.skin) + mirrored(shoulder)
            + line("M0 78-10 71-19 74M0 78 11 72 16 64M0 78-5 89-13 93M0 78 9 87 8 96", p.light, 1.8)
            + gem(0, 78, 6, p.light))


def _bare_torso(p):
    return (_arms(p.skin, p.skin, 5.5) + solid("M-14 64H14Q16 76 11 90Q0 95-11 90Q-16 76-14 64Z", p.skin)
            + inked("M-15 71Q-7 67 0 73Q7 67 15 71L13 81Q6 84 0 79Q-6 84-13 81Z", metal(p.garb), 1.4)
            + tube("M-12 89 0 93 12 89", p.trim, 2.4))


@body()
def serpent(p):
    """A torso that rises from coils."""
    marking = line("M0 0 3 3 6 0", p.trim, 1.6)
    return (solid("M26 114Q60 114 54 90Q50 80 57 70Q40 80 44 94Q44 102 28 101Z", p.skin)
            + solid("M-24 101H24C42 102 40 119 22 119H-22C-40 119-42 102-24 101Z", p.skin)
            + solid("M-11 86H11Q12 95 22 95C32 97 30 109 16 109H-10Q-26 106-11 86Z", p.skin)
            + scatter(marking, (-28, 112), (-14, 113), (2, 113), (18, 113), (-8, 101), (8, 101))
            + _bare_torso(p))


@body()
def merfolk(p):
    """A torso on a fish's tail."""
    scales = line("M0 0q3 4 6 0q3 4 6 0q3 4 6 0", lighten(p.skin, 0.6), 1)
    return (solid("M38 102Q30 88 40 76Q46 84 46 91Q52 85 62 87Q58 103 42 106Z", p.trim, 1.8)
            + crease("M42 100 40 84M43 101 56 91", p.trim, 1)
            + solid("M-12 86H12Q12 104 24 106Q34 106 40 97L45 103Q36 120 12 119C-16 118-20 100-12 86Z",
                    p.skin)
            + scatter(scales, (-10, 99), (-6, 106), (1, 112)) + _bare_torso(p))


@body()
def wraith(p):
    """A shroud that trails off into the air."""
    shroud = "M-16 60H16Q26 84 38 104L26 100 28 116 14 105 8 119-1 106-11 115-14 101-26 107Q-19 84-16 60Z"
    sleeve = (solid("M13 64Q28 68 34 84L27 87 24 98 19 88 15 92Z", p.garb, 1.8)
              + place(fist(p.skin), 31, 88, 0.85))
    return (inked(shroud, linear((0, darken(p.garb, 0.2)), (0.45, p.garb), (1, p.light))) + mirrored(sleeve)
            + crease("M-6 84-9 106M5 86 8 108", p.garb) + gem(0, 76, 3.4, p.light)
            + gleam("M-17 70Q-24 73-27 79", 1.4))
