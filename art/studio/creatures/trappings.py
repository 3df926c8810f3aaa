"""Wings, cloaks, armour and auras, drawn in the body's own coordinates."""

from studio.creatures.features import crease, flame, gem, scatter, shard
from studio.creatures.rig import BONE, Layer, part
from studio.svg import (WHITE, circle, darken, glow, group, inked, lighten, line, linear, metal, mirrored,
                        mix, path, place, polar, solid, sparkle, star, tube)


@part(Layer.BACK)
def wings(p):
    """Leathery wings."""
    web = mix(p.skin, p.garb, 0.55)
    outline = "M10 70 42 32Q62 48 61 84Q54 73 47 86Q40 76 31 90Q24 80 10 88Z"
    return mirrored(inked(outline, linear((0, darken(web)), (1, lighten(web, 0.2))))
                    + crease("M42 34Q49 58 47 84M42 34Q37 62 31 88", web)
                    + inked("M39 33 45 22 46 34Z", BONE, 1.3) + tube("M12 68 42 33Q58 46 60 70", p.skin, 1.8))


@part(Layer.BACK)
def great_wings(p):
    """Wings raised high, lit from within."""
    outline = "M8 66 30 40 44 8Q66 30 61 76Q55 64 49 82Q41 70 33 92Q22 80 8 90Z"
    return mirrored(inked(outline, linear((0, darken(p.garb, 0.2)), (0.5, p.garb), (1, p.light)))
                    + crease("M44 12Q52 46 49 80M43 14Q40 56 33 90", p.garb)
                    + tube("M10 64 30 40 44 9Q60 26 61 52", p.skin, 2))


@part(Layer.BACK)
def cloak(p):
    """A high-collared cloak."""
    outline = "M-18 62H18Q38 80 50 112L38 108 32 116 20 111H-20L-32 116-38 108-47 112Q-36 80-18 62Z"
    return (solid(outline, mix(p.garb, "#c22a45", 0.55))
            + mirrored(path("M8 68 34 42Q33 60 22 72Z", darken(p.garb, 0.2), stroke=p.trim,
                            stroke_width=1.4)))


@part(Layer.BACK)
def tail(p):
    """A barbed tail."""
    return tube("M10 100Q46 116 47 92", p.skin, 3.4) + solid("M48 78 55 95 47 92 39 94Z", p.trim, 1.5)


@part(Layer.BACK)
def tentacles(p):
    """Writhing arms on either side."""
    def arm(outline):
        return solid(outline, p.garb, 1.8)
    suckers = scatter(circle(0, 0, 1.6, lighten(p.light)), (45, 73), (50, 64), (50, 54), (41, 106), (50, 102))
    return mirrored(arm("M14 74C50 72 46 54 43 44Q42 30 55 31Q48 36 52 45C64 74 40 88 14 90Z")
                    + arm("M14 90Q36 108 48 97Q54 91 51 83C66 92 58 116 36 114Q20 112 8 100Z") + suckers)


@part(Layer.BACK)
def crystals(p):
    """Crystals that grow from the shoulders."""
    return mirrored(scatter(shard(p.light), (34, 66, 1, 48), (26, 62, 1.35, 22)))


@part(Layer.OUTFIT)
def pauldrons(p):
    """Spiked shoulder plates."""
    return mirrored(inked("M22 65 36 54 31 70Z", BONE, 1.4)
                    + inked("M13 67Q28 58 34 77Q22 81 13 67Z", metal(p.garb), 1.8)
                    + line("M17 70Q24 77 32 76", p.trim, 1.6))


@part(Layer.OUTFIT)
def war_plate(p):
    """A giant's shoulder plates and breast jewel."""
    plate = (inked("M27 50 34 32 37 52ZM38 52 53 41 46 60Z", BONE, 1.5)
             + inked("M19 54Q42 38 50 68Q28 72 19 54Z", metal(p.garb))
             + line("M23 57Q32 67 47 66", p.trim, 2) + tube("M22 63 4 76", p.trim, 2))
    return mirrored(plate) + gem(0, 77, 4.5, p.light)


@part(Layer.OUTFIT)
def fang_necklace(_):
    """Trophies on a string."""
    fang = inked("M-2.5 0H2.5L0 9Z", BONE, 1.1)
    return (line("M-19 60Q0 82 19 60", BONE, 1.4)
            + mirrored(scatter(fang, (14, 65, 1, -35), (7, 69, 1, -15))) + place(fang, 0, 71))


@part(Layer.AURA)
def aura(p):
    """The glow of a boss."""
    return (glow(0, 64, 63, p.light, 0.6)
            + scatter(sparkle(0, 0, 4, lighten(p.light)), (-52, 24), (50, 16, 0.8), (56, 100, 0.7)))


@part(Layer.AURA)
def sigil(p):
    """The wheel of power behind an overlord."""
    studs = scatter(sparkle(0, 0, 4, lighten(p.light)),
                    *(polar(0, 60, 54, turn) for turn in range(0, 360, 30)))
    wheel = circle(0, 60, 54, "none") + circle(0, 60, 48, "none") + path(star(0, 60, 48, 36, 8))
    return (glow(0, 62, 63, p.light, 0.7) + group(wheel, stroke=p.light, stroke_width=1.2, opacity=0.75)
            + studs)


@part(Layer.AURA)
def blaze(p):
    """Fire all around."""
    fires = mirrored(scatter(flame(p.light), (30, 114, 2.3, 10), (47, 118, 1.1, 14)))
    return glow(0, 66, 62, p.light, 0.55) + group(fires, opacity=0.8)


@part(Layer.AURA)
def frost(p):
    """Ice underfoot and snow in the air."""
    flake = line("M0-4V4M-3.5-2 3.5 2M3.5-2-3.5 2", WHITE, 1)
    return (glow(0, 66, 62, p.light, 0.5)
            + mirrored(scatter(shard(p.light), (46, 118, 0.7, 28), (38, 118, 1, 8)))
            + scatter(flake, (-54, 50), (46, 22, 1.2), (55, 62, 0.8)))


@part(Layer.AURA)
def bubbles(p):
    """Rising bubbles, of water or of poison."""
    bubble = circle(0, 0, 4, p.light, fill_opacity=0.3, stroke=p.light) + circle(-1.3, -1.3, 1, WHITE)
    return (glow(0, 66, 62, p.light, 0.4)
            + scatter(bubble, (46, 28, 1.2), (54, 14, 0.7), (38, 12, 0.5), (-54, 20, 0.8), (-57, 60, 0.6)))
