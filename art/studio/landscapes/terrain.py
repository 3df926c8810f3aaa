"""Layers of land and water."""

from ..svg import (INK, WHITE, darken, ellipse, flipped, glow, group, lighten, line, linear, mix, oval, path,
                   place, radial, rect, star)
from . import skies
from .stage import HEIGHT, HORIZON, MID, NEAR, WIDTH


def _fading(scene, depth):
    """The paint of a range whose foot is lost in haze."""
    return linear((0, scene.tone(depth)), (1, mix(scene.tone(depth), scene.mood.haze, 0.55)))


def _range(scene, height, depth):
    outline, slopes = f"M-40 {HORIZON + 4}", ""
    for x in range(scene.between(-20, 20), WIDTH + 60, 84):
        rise = scene.between(height * 0.55, height)
        top, saddle = HORIZON - rise, HORIZON - rise // 3
        outline += f"L{x - 22} {top + rise // 3}l9 -3L{x} {top}l14 {rise // 4}l8 2L{x + 42} {saddle}"
        slopes += f"M{x} {top}l-13 {rise // 3 - 3}l-9 3L{x - 34} {HORIZON}L{x - 2} {top + rise // 2}Z"
    lit = linear((0, scene.mood.light, 0.2), (1, scene.mood.light, 0))
    return path(f"{outline}V{HORIZON + 4}Z", _fading(scene, depth)) + path(slopes, lit)


def mountains(scene):
    return _range(scene, 100, 0.15) + _range(scene, 52, 0.4)


def _swell(scene, height, depth):
    crests = "".join(f"S{x - 50} {(y := HORIZON - scene.between(4, height))} {x} {y}"
                     for x in range(10, WIDTH + 110, 110))
    return path(f"M-60 {HORIZON + 4}{crests}V{HORIZON + 4}Z", _fading(scene, depth))


def hills(scene):
    return _swell(scene, 62, 0.1) + _swell(scene, 30, 0.35)


def _cliff(scene, reach, top, depth):
    steps = [(reach - 70 + 12 * step + scene.between(-9, 9), top + (HORIZON + 8 - top) * step // 6)
             for step in range(7)]
    face = "".join(f"L{x} {y - 9}l6 9" for x, y in steps)
    strata = "".join(f"M{x} {y}l-{scene.between(25, 70)} 3" for x, y in steps[1:])
    return (path(f"M0 {top - 16}{face}L0 {HORIZON + 18}Z", scene.tone(depth))
            + line(strata, scene.mood.haze, 1.2, opacity=0.3))


def canyon(scene):
    walls = ((205, 70, 0.2), (155, 34, 0.55), (88, 0, 0.9))
    return "".join(_cliff(scene, *wall) + flipped(_cliff(scene, *wall), WIDTH // 2) for wall in walls)


def cave_roof(scene):
    def teeth(length):
        return "".join(f"q10 0 15 {drop}q5 {-drop} 15 {-drop}"
                       for drop in (scene.between(3, length) for _ in range(16)))
    return path(f"M-15 0V20{teeth(55)}V0Z", scene.tone(MID)) + path(f"M0 0V8{teeth(34)}V0Z", scene.tone(NEAR))


def canopy(scene):
    def leaves(base):
        boughs = (f"a22 18 0 0 0 {scene.between(36, 44)} {step * abs(step) // 2}" for step in range(-6, 7))
        return f"M-15 -20V{base}{''.join(boughs)}V-20Z"
    return path(leaves(62), scene.tone(0.8)) + path(leaves(42), scene.tone(NEAR))


def ground(scene):
    land = scene.mood.land
    soil = linear((0, mix(land, scene.mood.haze, 0.45)), (0.35, land), (1, darken(land, 0.3)))
    return group(
        path(f"M0 {HORIZON}q110 -5 225 0t225 -1V{HEIGHT}H0Z", soil),
        ellipse(225, 198, 215, 32, radial((0, scene.mood.light, 0.16), (1, scene.mood.light, 0))),
        path(skies.specks(scene, 9, 168, 232, "q22 -5 52 0q-26 4 -52 0"), INK, opacity=0.16),
        path(skies.specks(scene, 9, 172, 236, "l3 -4l5 1l3 4Z"), scene.tone(0.85)),
    )


def grass(scene):
    tufts = skies.specks(scene, 26, 170, 238, "l-4 -7m5 7v-10m2 10l4 -6")
    return line(tufts, mix(scene.mood.land, scene.mood.light, 0.22), 1.1)


def road(scene):
    dust = linear((0, scene.mood.light, 0.28), (1, scene.mood.light, 0.06))
    return path(f"M220 {HORIZON}q40 12 -20 30T120 240H330Q250 205 266 182T230 {HORIZON}Z", dust)


def paving(scene):
    joints = "".join(f"M{225 + 34 * step} {HORIZON + 2}L{225 + 95 * step} {HEIGHT}" for step in range(-6, 7))
    courses = "".join(f"M0 {HORIZON + drop}H{WIDTH}" for drop in (8, 20, 38, 63))
    return line(joints + courses, INK, 1.2, opacity=0.3)


def cracks(scene):
    splits = skies.specks(scene, 11, 168, 230, "l14 4l9 -3l16 6m-16 -6l6 -5m-15 8l-5 7")
    return line(splits, INK, 1, opacity=0.35)


def lava(scene):
    """Glowing fissures, which widen towards the viewer."""
    fissure = path("M-46 0l20 -3l10 2l16 -4l9 -6l-4 6l17 3l24 -2l-22 5l-20 -3l-14 5l-12 7l6 -7l-11 -2Z",
                   radial((0, lighten(scene.mood.light)), (1, scene.mood.light, 0.35)))
    heat = ellipse(0, 0, 52, 13, radial((0, scene.mood.light, 0.3), (1, scene.mood.light, 0)))
    spots = ((120, 168, 0.6), (335, 172, 0.7), (222, 196, 1), (50, 220, 1.2), (385, 226, 1.3))
    return "".join(place(heat + fissure, x + scene.between(-25, 25), y, size) for x, y, size in spots)


def pools(scene):
    water = linear((0, scene.mood.light, 0.45), (1, scene.mood.haze, 0.3))
    spots = ((70, 172, 60), (330, 169, 75), (220, 190, 55), (30, 222, 60), (410, 218, 65), (235, 228, 40))
    outline = "".join(oval(x + scene.between(-20, 20), y, size, size // 10) for x, y, size in spots)
    bubbles = skies.specks(scene, 9, 168, 225, "a3 3 0 0 1 6 0")
    return path(outline, water) + line(bubbles, scene.mood.light, 1, opacity=0.5)


def chasm(scene):
    light = scene.mood.light
    gap = "M236 157h10l-12 9l28 10l-14 12l-8 10l32 16l-6 12l8 14H196l10 -18l-28 -20l34 -20l-10 -13Z"
    fire = "M240 158l-19 10l22 11l-26 22l33 17l-3 22H224l6 -19l-30 -19l30 -22l-17 -12Z"
    return group(
        glow(225, 170, 120, light, 0.5),
        path(gap, linear((0, darken(light, 0.5)), (1, INK))),
        path(fire, linear((0, lighten(light, 0.6)), (1, light))),
    )


def sigil(scene):
    """A magic circle that lies flat on the floor."""
    figure = oval(0, 0, 170, 170) + oval(0, 0, 150, 150) + star(0, 0, 150, 87, 6)
    return group(line(figure, scene.mood.light, 4, opacity=0.4), transform="matrix(1 0 0 .18 225 202)")


def sea(scene):
    water = linear((0, mix(scene.mood.haze, scene.mood.sky, 0.35)), (1, scene.mood.sky))
    ripples = skies.specks(scene, 34, 140, 195, "q6 -3 12 0t12 0")
    return rect(0, 134, WIDTH, 106, water) + line(ripples, scene.mood.light, 1, opacity=0.3)


def breakers(scene):
    def swell(base, depth):
        crests = f"M{scene.between(-70, -10)} {base}" + "q30 0 44 -20q12 -12 24 -2q-16 2 -8 14q6 8 20 8" * 7
        water = mix(scene.mood.haze, scene.mood.sky, depth)
        return path(f"{crests}V{HEIGHT}H-70Z", water) + line(crests, scene.mood.light, 1.4, opacity=0.45)
    return swell(152, 0.45) + swell(174, 0.7)


def shore(scene):
    edge = "M0 178Q60 168 130 177T280 176T450 174"
    sand = linear((0, scene.mood.land), (1, darken(scene.mood.land)))
    shells = path(skies.specks(scene, 12, 188, 234, "l3 -4l6 1l3 4Z"), scene.tone(NEAR))
    return line(edge, WHITE, 6, opacity=0.25) + path(f"{edge}V{HEIGHT}H0Z", sand) + shells


def deck(scene):
    """The planks and rope rail of a pier or a ship."""
    timber = "#4a3730"
    seams = "".join(f"M{225 + 30 * step} 180L{225 + 46 * step} {HEIGHT}" for step in range(-7, 8))
    return group(
        line("M-15 163" + "q40 18 80 0" * 6, "#7d6a50", 1.6),
        line("".join(f"M{x} 159V180" for x in range(65, WIDTH, 80)), darken(timber), 6),
        rect(0, 180, WIDTH, 60, linear((0, mix(timber, scene.mood.haze, 0.3)), (1, darken(timber)))),
        line(f"M0 180H{WIDTH}{seams}", INK, 1.3, opacity=0.55),
    )
