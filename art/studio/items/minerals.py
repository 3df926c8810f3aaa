"""Stones and crystals: the ores of the forge and most currencies."""

from ..icons import motifs
from ..icons.frame import ball, disc, fit, pair
from ..icons.inks import CYAN, GILT, IRON, JADE, ORANGE, PALE_GOLD, RED, ROSE, SHADOW, YELLOW
from ..svg import (INK, NIGHT, WHITE, circle, glow, group, inked, line, metal, oval, path, polar, solid,
                   sparkle, tube)


def rock(colour, *veins):
    return group(
        solid("M5 42L12 21L29 9L48 15L59 35L53 52L29 58L12 53Z", colour),
        path("M13 22L29 10L47 16L38 29L22 31Z", WHITE, opacity=0.22),
        path("M38 29L58 35L52 51L30 57Z", INK, opacity=0.28),
        *veins,
    )


def iron_ore():
    nuggets = "M16 37L23 34L27 41L20 46ZM31 17L39 18L37 25L29 24ZM40 38L48 36L49 44L42 47Z"
    return rock("#8a6f60", inked(nuggets, metal("#dde6f0"), 1.2))


def meteor_ore():
    cracks = "M28 11L31 26L22 36L25 55M31 26L42 35L57 36M42 35L41 52M22 36L8 39"
    return rock("#494470", glow(32, 33, 22, ORANGE), line(cracks, ORANGE, 3), line(cracks, YELLOW, 1))


def prism(colour):
    """One upright crystal."""
    return group(
        solid("M32 3L43 16L40 54L32 60L24 54L21 16Z", colour),
        path("M32 5L30 19L31 58L25 53L22 16Z", WHITE, opacity=0.4),
        line("M22 16L30 19L42 16", WHITE, 1, opacity=0.7),
    )


def forge_crystal():
    return group(
        pair(fit(prism("#e8703a"), at=(18, 39), scale=0.66, turn=-30)),
        fit(prism("#ffa04a"), at=(32, 30), scale=0.95),
        solid("M12 59L18 50L30 53L44 49L53 59Z", IRON),
    )


def star_stone():
    pebble = solid("M32 6L51 13L58 32L51 51L32 58L13 51L6 32L13 13Z", GILT)
    hollow = inked(disc(32, 32, 19), "#a86a24", 1)
    return pebble + hollow + fit(motifs.five_star(YELLOW), at=(32, 31), scale=0.62)


def star_crystal():
    return motifs.gem() + sparkle(51, 12, 8)


def way_stone():
    """A pierced jade disc on a red cord."""
    return group(
        solid(disc(32, 33, 26), JADE),
        *(circle(*polar(32, 33, 17, angle), 2, "#c8ffe8") for angle in range(30, 360, 30)),
        inked(disc(32, 33, 8), NIGHT),
        tube("M32 26V4", RED, 3),
    )


def soul_stone():
    return group(
        glow(32, 32, 32, ROSE),
        solid("M32 3L52 17V46L32 61L12 46V17Z", "#b83c9c"),
        inked("M32 11L45 21V42L32 53L19 42V21Z", SHADOW, 1),
        fit(motifs.flame("#ffc4ee", WHITE), at=(32, 31), scale=0.48),
        pair(solid("M9 27H18V36H9Z", GILT, 1.3)),
    )


def shard(colour, emblem):
    """A splinter of something greater, whose `emblem` it still bears."""
    return group(
        solid("M36 3L51 25L44 31L48 42L25 60L13 36L21 28L20 18Z", colour),
        path("M36 5L31 31L25 58L14 36L22 28L21 18Z", WHITE, opacity=0.28),
        solid("M52 46L59 49L51 59ZM7 13L14 11L12 22Z", colour, 1.4),
        fit(emblem, scale=0.36),
    )


def soul_shard():
    return shard("#b83c9c", motifs.flame("#ffc4ee", WHITE))


def star_god_shard():
    return glow(32, 32, 30, YELLOW) + shard("#f0a830", motifs.five_star(WHITE))


def endless_shard():
    return shard("#4658d8", tube("M32 32C66 -6 66 70 32 32S-2 70 32 32Z", "#aef4ff", 7))


def star_power():
    orbit = fit(line(oval(32, 32, 29, 10), PALE_GOLD, 2), turn=-28)
    return glow(32, 32, 32, CYAN) + ball(32, 32, 19, "#5478f0") + orbit + sparkle(32, 32, 16)
