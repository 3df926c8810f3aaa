"""The pictures behind the pages: the night sky, the hero's peak and the title screen."""

from ..svg import GOLD, NIGHT, document, group, line, linear, oval, path, place, rect
from . import buildings, moods, skies
from .stage import Scene, WIDTH

SCREEN_HEIGHT = 800
PEAK_HEIGHT = 360
MOONLIGHT = "#f6e8bc"
CLOUD = "#8294c8"
ROCK = "#10152e"


def karst(x, foot, scale, colour):
    """A cluster of steep, rounded peaks that fades into the mist at its foot."""
    outline = ("M-84 0Q-66 -10 -60 -30l6 -5l4 -19q5 -10 11 -4l5 13l7 6l5 -25l6 -6l3 -20q7 -14 15 -7l5 13"
               "l6 4l4 24l7 10l6 -15q6 -7 11 1l4 20l6 4Q58 -12 86 0Z")
    return place(path(outline, linear((0, colour), (0.55, colour), (1, colour, 0))), x, foot, scale)


def peaks(foot, colour, *clusters):
    """A range of karst peaks; each cluster is (x, scale)."""
    return "".join(karst(x, foot, scale, colour) for x, scale in clusters)


def cloud_bank(scene, top, opacity):
    billows = "".join(f"a{(span := scene.between(34, 70))} {span} 0 0 1 {span} {scene.between(-7, 7)}"
                      for _ in range(14))
    return path(f"M-30 {top}{billows}V{top + 90}H-30Z", linear((0, CLOUD, opacity), (1, CLOUD, 0)))


def leaning_pine():
    """An old pine that leans to the right from its root at the origin."""
    trunk = "M-12 0Q14 -36 2 -66Q-4 -100 44 -128Q10 -98 14 -72Q28 -36 10 0Z"
    boughs = line("M12 -62Q40 -62 66 -80M8 -92Q-6 -104 -18 -104M28 -114Q56 -106 80 -114", ROCK, 3.5)
    needles = "M-32 0q4 -9 14 -8q8 -11 20 -6q12 -3 17 6q10 0 14 8q-32 6 -65 0Z"
    tufts = ((66, -78, 1), (-16, -102, 0.9), (42, -128, 1.15), (84, -112, 0.75))
    foliage = path(needles, linear((0, "#27505c"), (1, ROCK)))
    return group(path(trunk, ROCK), boughs, *(place(foliage, *tuft) for tuft in tufts))


def crane(x, y, scale):
    body = "M-26 -5L-12 -4L-2 -2Q-4 -16 10 -26Q8 -12 8 -2L28 3L8 3Q8 12 16 18Q0 14 -2 3L-13 -2Z"
    return place(path(body, "#e4e8f8", opacity=0.85), x, y, scale)


def night_sky():
    """Lies behind every page, so it keeps to a few plain shapes."""
    scene = Scene("night sky", moods.MOONLIT)
    return group(
        rect(0, 0, WIDTH, SCREEN_HEIGHT, linear((0, "#0a0e20"), (0.5, NIGHT), (1, "#161e40"))),
        line(skies.specks(scene, 34, 5, 560), "#c8d4ff", 1.3, opacity=0.3),
        line(skies.specks(scene, 7, 5, 420), GOLD, 1.9, opacity=0.4),
        peaks(790, "#1a2348", (60, 1.6), (240, 1.1), (400, 1.8)),
        peaks(840, "#0b1024", (0, 1.4), (160, 1.3), (330, 1.2), (460, 1.3)),
    )


def sitting_rock():
    """The summit, whose flat top is centred on (225, 304)."""
    return group(
        path("M70 360L112 338L132 306H318L340 336L386 360Z", linear((0, "#2c355c"), (1, ROCK))),
        path("M132 306Q140 292 190 290H268Q312 293 318 306Q300 320 225 321Q150 320 132 306Z",
             linear((0, "#3e4770"), (1, "#59628c")), stroke=ROCK, stroke_width=1.5),
        line("M160 318L150 342L132 356M216 323L222 346M286 319L298 340L292 358", ROCK, 2, opacity=0.6),
        line(oval(225, 305, 66, 10), GOLD, 1.2, opacity=0.7),
    )


def cultivation_peak():
    scene = Scene("cultivation peak", moods.MOONLIT)
    return group(
        rect(0, 0, WIDTH, PEAK_HEIGHT, linear((0, NIGHT), (0.65, "#34447e"), (1, "#1a2248"))),
        skies.stars(scene, 190),
        skies.full_moon(338, 84, 36, MOONLIGHT),
        peaks(262, "#222d5e", (120, 1.1), (255, 0.7), (385, 1.25)),
        cloud_bank(scene, 244, 0.5),
        peaks(320, "#1a2350", (40, 1.3), (425, 1.4)),
        cloud_bank(scene, 280, 0.5),
        cloud_bank(scene, 318, 0.35),
        crane(262, 116, 0.6),
        crane(292, 136, 0.42),
        path("M0 250L30 262L52 300L62 360H0Z", ROCK),
        place(leaning_pine(), 14, 266, 1.1),
        sitting_rock(),
    )


def swordsman():
    """A figure seen from behind, with a sword on the back and the robe blowing."""
    robe = "M-5 -58Q-13 -55 -13 -40L-9 -30L-15 0H12Q22 -4 34 -14Q16 -14 9 -32L12 -44Q12 -55 5 -58Z"
    return group(
        line("M2 -72Q16 -76 22 -68T38 -68M8 -34Q22 -38 28 -30T44 -30", "#d84a4a", 1.8),
        line("M-17 -70L14 -24M-16 -60L-8 -65", ROCK, 2.4),
        path(robe, ROCK),
        path(oval(0, -64, 6, 7) + oval(0, -73, 3, 3), ROCK),
    )


def title():
    """The top is left clear for the game's name, and the foot is dark for the sign-in form."""
    scene = Scene("title", moods.MOONLIT)
    sky = linear((0, "#080b1e"), (0.3, "#18204e"), (0.6, "#4a5090"), (1, NIGHT))
    return group(
        rect(0, 0, WIDTH, SCREEN_HEIGHT, sky),
        skies.stars(scene, 380),
        skies.stars(scene, 260),
        skies.full_moon(225, 340, 92, MOONLIGHT),
        peaks(510, "#323c74", (50, 1.7), (200, 0.9), (310, 1.0), (410, 1.9)),
        place(buildings.pagoda("#323c74", GOLD), 406, 330, 0.5),
        cloud_bank(scene, 478, 0.55),
        peaks(600, "#1c2452", (10, 1.8), (440, 1.6)),
        cloud_bank(scene, 530, 0.45),
        cloud_bank(scene, 590, 0.25),
        path("M0 440L70 426L150 414H250L262 421L232 446L204 456L178 520L140 560L120 660L170 800H0Z", ROCK),
        path("M150 416H248L214 436L186 440L160 500L150 452L96 470L124 432Z", CLOUD, opacity=0.1),
        line("M70 426L150 414H250", CLOUD, 1.5, opacity=0.6),
        place(leaning_pine(), 24, 440, 1.15),
        place(swordsman(), 222, 415, 1.15),
        crane(352, 238, 0.8),
        crane(392, 214, 0.55),
        rect(0, 520, WIDTH, 280, linear((0, NIGHT, 0), (0.6, NIGHT, 0.92), (1, NIGHT))),
    )


def sprites():
    """Every page picture, by resource path."""
    return {
        "背景/夜空": document(night_sky(), WIDTH, SCREEN_HEIGHT),
        "背景/修炼": document(cultivation_peak(), WIDTH, PEAK_HEIGHT),
        "背景/标题": document(title(), WIDTH, SCREEN_HEIGHT),
    }
