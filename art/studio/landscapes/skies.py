"""Layers of sky and weather."""

from ..svg import (INK, WHITE, circle, darken, ellipse, glow, group, lighten, line, linear, mix, oval, path,
                   place, radial, rect)
from .stage import HORIZON, NEAR, WIDTH


def specks(scene, count, top, bottom, stroke="h.1"):
    """Path data for one short `stroke` repeated at scattered places between two heights."""
    return "".join(f"M{scene.between(0, WIDTH)} {scene.between(top, bottom)}{stroke}" for _ in range(count))


def stars(scene, bottom=105):
    faint = line(specks(scene, 36, 2, bottom), WHITE, 1.1, opacity=0.45)
    return faint + line(specks(scene, 9, 2, bottom), WHITE, 1.9, opacity=0.75)


def full_moon(x, y, radius, colour):
    seas = oval(-8, -6, 6, 5) + oval(7, 8, 8, 6) + oval(9, -10, 3, 3) + oval(-10, 10, 3, 2)
    face = circle(0, 0, 25, colour) + path(seas, darken(colour), opacity=0.18)
    return place(glow(0, 0, 75, colour, 0.45) + face, x, y, radius / 25)


def moon(x, y=48, radius=20):
    return lambda scene: full_moon(x, y, radius, lighten(scene.mood.light, 0.45))


def sun(x, y=120, radius=30):
    def draw(scene):
        colour = scene.mood.light
        return glow(x, y, radius * 4, colour, 0.55) + circle(x, y, radius, lighten(colour, 0.25))
    return draw


def eclipse(x, y=58, radius=30):
    def draw(scene):
        colour = scene.mood.light
        corona = glow(x, y, radius * 2.6, colour, 0.9) + circle(x, y, radius + 2, lighten(colour))
        return corona + circle(x + 1, y - 1, radius, scene.mood.sky)
    return draw


def watching_eye(scene):
    colour = scene.mood.light
    return group(
        glow(225, 62, 105, colour, 0.5),
        path("M150 62Q225 2 300 62Q225 118 150 62Z", scene.mood.sky, stroke=colour, stroke_width=2),
        circle(225, 61, 26, radial((0, lighten(colour, 0.7)), (1, colour))),
        path("M225 37Q237 61 225 85Q213 61 225 37Z", INK),
    )


def rings(scene):
    """Ripples that spread through the sky from a black heart."""
    ripples = (line(oval(225, 72, 24 * step, 14 * step), scene.mood.light, 7 - step, opacity=0.7 / step)
               for step in range(1, 7))
    return group(glow(225, 72, 80, scene.mood.light), *ripples, ellipse(225, 72, 22, 13, INK))


def rift(scene):
    tear = "M232 0L218 28L227 44L208 76L221 94L216 146L236 92L229 76L245 42L235 28Z"
    return glow(226, 70, 95, scene.mood.light, 0.6) + path(tear, lighten(scene.mood.light, 0.6))


def aurora(scene):
    veil = linear((0, scene.mood.light, 0), (0.75, scene.mood.light, 0.4), (1, scene.mood.light, 0))
    return (path("M0 20Q110 -20 220 15T450 0V55Q340 110 220 65T0 85Z", veil)
            + path("M60 0H450V20Q330 10 250 42T60 30Z", veil))


def clouds(scene):
    colour = lighten(scene.mood.haze, 0.15)
    wisp = path("M-70 0Q-50 -9 -30 -7Q-15 -20 8 -11Q28 -15 40 -6Q60 -6 75 0Q0 6 -70 0Z",
                linear((0, colour, 0.5), (1, colour, 0.1)))
    return "".join(place(wisp, x, scene.between(25, 95), scene.between(8, 14) / 10)
                   for x in (40, 170, 290, 410))


def overcast(scene):
    """Three banks of storm cloud that hang from the top edge."""
    banks = ""
    for base, share in ((58, 0.5), (36, 0.25), (12, 0.05)):
        billows = "".join(f"a40 30 0 0 0 {scene.between(55, 75)} {scene.between(-7, 7)}" for _ in range(9))
        banks += path(f"M-30 -9V{base}{billows}V-9Z", mix(scene.mood.sky, scene.mood.haze, share))
    return banks


def lightning(x):
    def draw(scene):
        bolt = f"M{x} 30l-14 32l13 6l-20 40l10 5l-12 42M{x - 1} 68l22 20l-3 16l14 16"
        colour = scene.mood.light
        return glow(x, 70, 70, colour, 0.4) + line(bolt, colour, 6, opacity=0.3) + line(bolt, WHITE, 1.6)
    return draw


def sunbeams(scene):
    beam = linear((0, scene.mood.light, 0.3), (1, scene.mood.light, 0))
    return path("M250 0h26L200 200h-60ZM295 0h14L270 200h-36ZM330 0h24L350 200h-50Z", beam)


def birds(scene):
    return line(specks(scene, 7, 25, 85, "q4 -4 7 1q3 -5 7 -2"), scene.tone(NEAR), 1.5)


def rain(scene):
    return line(specks(scene, 70, 0, 225, "l-6 15"), "#c8dcf0", 0.8, opacity=0.3)


def snow(scene):
    return line(specks(scene, 70, 0, 230), WHITE, 2.2, opacity=0.6)


def motes(scene):
    """Fireflies, embers or spores, as the mood's light makes them."""
    points = specks(scene, 20, 50, 205)
    return line(points, scene.mood.light, 6, opacity=0.15) + line(points, scene.mood.light, 2, opacity=0.8)


def mist(scene):
    colour = lighten(scene.mood.haze, 0.12)
    return rect(0, HORIZON - 42, WIDTH, 72, linear((0, colour, 0), (0.58, colour, 0.5), (1, colour, 0)))
