"""Flasks, passes, tokens and what pets need."""

from ..icons import emblems, motifs
from ..icons.frame import ball, box, disc, fit, pair, shine
from ..icons.inks import (BLUE, BRONZE, CYAN, GILT, JADE, ORANGE, PALE_GOLD, PAPER, RED, ROSE, VIOLET, WOOD,
                          YELLOW)
from ..svg import NIGHT, WHITE, glow, group, inked, line, mix, path, shaded, solid, sparkle, star, tube

GLASS = "#b8d4e8"
EGG = "M32 4C46 4 54 28 54 39C54 67 10 67 10 39C10 28 18 4 32 4Z"


def flask(body, contents, colour, *trimmings):
    """A corked bottle of the outline `body`, in which the liquid fills the outline `contents`."""
    return group(
        solid(box(27, 3, 10, 10, 2), WOOD),
        inked(body, mix(GLASS, NIGHT, 0.45)),
        path(contents, shaded(colour)),
        solid(box(23, 11, 18, 5, 2), GILT, 1.5),
        *trimmings,
    )


def tonic():
    return flask(
        "M26 14V22A20 20 0 1 0 38 22V14Z", "M16 33Q24 29 32 33T48 33A18 18 0 1 1 16 33Z", ORANGE,
        fit(motifs.bolt(), at=(32, 44), scale=0.38),
        shine("M17 40Q17 31 24 27"),
    )


def monster_blood():
    horns = pair(solid("M24 30Q8 28 10 12Q15 22 26 22Z", PAPER, 1.5))
    return horns + flask(
        "M26 14V22L11 37L24 60H40L53 37L38 22V14Z", "M18 32H46L51 37L39 58H25L13 37Z", "#c81838",
        pair(path("M21 39L30 44Q22 48 21 39Z", YELLOW)),
    )


def holy_water():
    return glow(32, 36, 28, CYAN) + flask(
        "M27 14Q27 24 19 28C10 36 22 50 25 54L21 60H43L39 54C42 50 54 36 45 28Q37 24 37 14Z",
        "M19 31H45C50 38 39 50 37 54H27C25 50 14 38 19 31Z", CYAN,
        pair(line("M25 20C8 12 6 32 16 37", GILT, 2.2)),
        sparkle(32, 40, 9),
    )


def ticket(colour, emblem):
    outline = "M5 14H59V26A6 6 0 0 0 59 38V50H5V38A6 6 0 0 0 5 26Z"
    border = line(box(13, 18, 38, 28, 3), PALE_GOLD, 1.4)
    return fit(solid(outline, colour), border, fit(emblem, scale=0.46), turn=-16)


def advert_card():
    return ticket(JADE, solid("M16 10L54 32L16 54Z", WHITE, 4))


def champion_token():
    return group(
        glow(32, 32, 32, ROSE),
        solid("M28 50L24 62H40L36 50Z", RED, 1.5),
        solid("M32 3L40 9L51 11V42L32 55L13 42V11L24 9Z", GILT),
        solid("M18 16L32 11L46 16V39L32 49L18 39Z", "#a02840", 1.2),
        fit(emblems.crossed_swords(), at=(32, 29), scale=0.48),
    )


def recast_hammer():
    return glow(38, 24, 24, ORANGE) + motifs.hammer("#e8603c") + sparkle(53, 49, 7, YELLOW)


def mystery_egg():
    return group(
        glow(32, 32, 32, VIOLET),
        solid(EGG, "#eee2ff"),
        path("M11 40L18 34L25 41L32 34L39 41L46 34L53 40L52 48L46 42L39 49L32 42L25 49L18 42L12 48Z", VIOLET),
        path(star(33, 22, 8, 3.5) + disc(43, 28, 2) + disc(21, 28, 2) + disc(32, 53, 2.5), GILT),
        shine("M19 21Q22 13 27 10"),
    )


def feed_bowl(colour, *food):
    bowl = solid("M10 36H54L60 54Q32 63 4 54Z", colour) + fit(motifs.paw(WHITE), at=(32, 47), scale=0.27)
    return group(*food, bowl)


def plain_feed():
    pellets = ((32, 19), (24, 26), (40, 26), (32, 28), (17, 34), (27, 35), (37, 35), (47, 34))
    return feed_bowl(BLUE, *(ball(x, y, 6, BRONZE) for x, y in pellets))


def fine_feed():
    return feed_bowl(
        GILT,
        glow(32, 26, 26, ROSE),
        tube("M36 24L51 12", PAPER, 5),
        solid(disc(51, 8, 4) + disc(55, 14, 4), PAPER, 1.4),
        solid("M41 16C20 6 6 26 14 38H40Q48 27 41 16Z", "#cc5236"),
        shine("M18 27Q21 19 29 18"),
    )
