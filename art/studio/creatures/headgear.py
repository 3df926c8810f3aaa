"""Horns, hair and hats, drawn about the middle of the head."""

from studio.creatures.features import crease, flame, gem, gleam, scatter, shard
from studio.creatures.rig import BONE, WOOD, Layer, part
from studio.svg import (GOLD, circle, darken, glow, inked, lighten, line, linear, metal, mirrored, oval,
                        place, solid, tube)

LEAF = "#6cc24a"


@part(Layer.HORNS)
def nub_horns(_):
    """Two short horns."""
    return mirrored(solid("M6-17Q14-22 16-33Q24-22 17-11Z", BONE, 1.6))


@part(Layer.HORNS)
def great_horns(p):
    """A bull's sweeping horns."""
    return mirrored(solid("M8-18Q30-19 26-42Q46-18 18-6Z", p.trim)
                    + crease("M19-19l4 10M25-23l6 6M27-29l6 2", p.trim, 1))


@part(Layer.HORNS)
def ram_horns(p):
    """Horns that curl down beside the face."""
    outline = "M6-18C18-38 44-26 38-6Q35 4 24 4Q32-2 30-11Q27-20 17-9Z"
    return mirrored(solid(outline, p.trim) + crease("M17-26l4 12M29-25l-3 10M38-15l-8 4", p.trim, 1))


@part(Layer.HORNS)
def antlers(_):
    """Branches in leaf."""
    leaf = solid("M0 0Q-6-7 0-13Q6-7 0 0Z", LEAF, 1.2)
    return mirrored(tube("M10-16Q24-22 24-36M20-23Q30-22 36-30M19-24 13-34", WOOD, 3)
                    + scatter(leaf, (35, -28, 0.9, 60), (24, -31, 0.8, 30)))


@part(Layer.HORNS)
def fire_crest(p):
    """A head ablaze."""
    return (glow(0, -22, 22, p.light)
            + scatter(flame(p.light), (-13, -10, 0.85, -22), (13, -10, 0.85, 22), (0, -13)))


@part(Layer.HORNS)
def ice_crest(p):
    """A crown of crystals."""
    return (mirrored(scatter(shard(p.light), (15, -9, 0.65, 48), (8, -14, 0.8, 22)))
            + place(shard(p.light), 0, -13))


@part(Layer.HORNS)
def feathers(p):
    """A chieftain's headdress."""
    quill = (inked("M0-14Q-9-31 0-43Q9-31 0-14Z", linear((0.3, p.garb), (0.35, BONE)), 1.4)
             + crease("M0-16V-36", BONE, 0.8))
    return scatter(quill, *((0, 0, 1, turn) for turn in (-66, 66, -44, 44, -21, 21, 0)))


@part(Layer.MANE)
def long_hair(p):
    """Hair that falls to the waist."""
    return solid("M0-22C32-22 22 12 34 32Q28 34 25 30Q27 42 16 46"
                 "H-16Q-27 42-25 30Q-28 34-34 32C-22 12-32-22 0-22Z", darken(p.garb, 0.15))


@part(Layer.HORNS)
def mane(p):
    """A shaggy mane."""
    return mirrored(solid("M0-32 8-26 19-31 21-22 33-20 29-10 39-2 31 4 36 16 25 17 24 28 12 25 0 34Z",
                          p.trim))


@part(Layer.HAT)
def crown(p):
    """A ruler's crown."""
    return (inked("M-14-15-19-33-9-25 0-38 9-25 19-33 14-15Q0-19-14-15Z", metal(GOLD), 1.6)
            + gem(0, -23, 2.8, p.light)
            + scatter(circle(0, 0, 2, lighten(GOLD)), (-19, -33), (0, -38), (19, -33)))


@part(Layer.HAT)
def tiara(p):
    """A circlet with one jewel."""
    return (inked("M-16-15-14-24-7-21 0-31 7-21 14-24 16-15Q0-21-16-15Z", metal(GOLD), 1.3)
            + gem(0, -22, 2.6, p.light))


@part(Layer.HAT)
def helmet(p):
    """An open steel cap."""
    return (inked("M-21-8Q-21-26 0-27Q21-26 21-8L-2-11Z", metal(p.garb))
            + tube("M-21-8-2-11 21-8", p.trim, 2.2) + inked("M-2-33 2-22-2-5-6-22Z", metal(p.trim), 1.3)
            + gleam("M-15-16Q-13-21-9-22", 2))


@part(Layer.HORNS)
def plume(p):
    """An officer's crest."""
    return solid("M-5-22Q-8-42 10-42Q26-41 30-24Q22-32 16-30L19-24Q8-34 3-22Z", p.light, 1.6)


@part(Layer.HAT)
def headband(p):
    """A knotted strip of cloth."""
    return (solid("M19-12Q30-20 37-14L29-10 34-1Q24-2 19-12Z", p.garb, 1.4)
            + solid("M-19-15Q0-20 19-15L21-9Q0-14-21-9Z", p.garb, 1.4))


@part(Layer.HAT)
def straw_hat(p):
    """A wanderer's wide hat."""
    return (solid("M0-33 38-8Q0 2-38-8Z", "#d2ab62")
            + crease("M0-32-22-6M0-32-7-4M0-32 9-4M0-32 24-6", "#d2ab62", 0.8)
            + line("M-13-23Q0-19 13-23", p.light, 2.4))


@part(Layer.HAT)
def witch_hat(p):
    """A crooked, pointed hat."""
    return (solid(oval(0, -15, 34, 7), darken(p.garb))
            + solid("M-16-17Q-10-42 10-43L26-33 11-33 16-17Q0-11-16-17Z", darken(p.garb))
            + line("M-14-20Q0-15 14-20", p.trim, 3) + gem(-2, -18, 2.6, p.light))


@part(Layer.HAT)
def toadstools(p):
    """Poisonous mushrooms."""
    cap = (inked("M-2.5 0V-9H2.5V0Z", BONE, 1.3) + solid("M-11-8Q-9-19 0-19T11-8Q0-5-11-8Z", p.trim, 1.5)
           + scatter(circle(0, 0, 1.8, BONE), (-5, -11), (1, -15), (5, -10, 0.8)))
    return scatter(cap, (-10, -17, 0.7, -24), (9, -17, 1, 16))


@part(Layer.HAT)
def sprout(_):
    """Two young leaves."""
    return mirrored(solid("M0-24Q2-38 16-36Q14-24 0-24Z", LEAF, 1.4)) + tube("M0-20V-25", LEAF, 1.4)
