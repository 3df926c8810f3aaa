"""Weapons, drawn point up and longer than the box, because they are shown along its diagonal."""

from ..icons import motifs
from ..icons.frame import ball, box, disc, fit, pair
from ..icons.inks import (BLUE, BRONZE, CYAN, GILT, GREEN, IRON, JADE, NAVY, PALE_GOLD, PAPER, RED, ROSE,
                          SHADOW, STEEL, VIOLET, WOOD)
from ..svg import INK, WHITE, darken, group, inked, lighten, line, metal, oval, solid, sparkle, tube


def blade(outline, colour, tip, foot):
    """A polished blade with a ridge from the height `tip` down to `foot`."""
    return inked(outline, metal(colour), 1.6) + line(f"M32 {tip}V{foot}", darken(colour, 0.5), 1.1)


def grip(top, length, colour, pommel):
    """A wrapped handle that ends in a bead."""
    wraps = "".join(f"M30 {y + 1}l4 -2" for y in range(top + 3, top + length - 1, 3))
    handle = tube(f"M32 {top}v{length}", colour, 4) + line(wraps, INK, 0.9)
    return handle + ball(32, top + length + 1, 3.6, pommel)


def shaft(colour, band):
    """The pole of a spear or a staff."""
    bands = box(29, 42, 6, 3) + box(29, 52, 6, 3) + "M29 65H35L32 72Z"
    return tube("M32 20V66", colour, 3.6) + line("M31.3 22V64", lighten(colour), 1) + solid(bands, band, 1)


def iron_sword():
    return group(
        blade("M32 -5L38 5V20L36 22L38 24V47H26V5Z", STEEL, 2, 46),
        grip(50, 14, WOOD, IRON),
        solid(box(19, 45, 26, 6, 2), IRON),
    )


def ice_sword():
    return group(
        pair(solid("M29 45L17 29L21 42Z", "#d6f6ff", 1.2)),
        blade("M32 -8L40 7L37 17L40 23L37 47H27L24 23L27 17L24 7Z", CYAN, -2, 46),
        grip(52, 13, NAVY, CYAN),
        solid("M32 41L38 46L50 42L43 52L32 55L21 52L14 42L26 46Z", BLUE),
        ball(32, 48, 3.5, WHITE),
    )


def thunder_sword():
    return group(
        inked("M32 -9L42 7L39 27L44 33L38 36V47H26V36L20 33L25 27L22 7Z", metal("#7458c0"), 1.6),
        line("M32 -8L41 7L38 27M32 -8L23 7L26 27", "#c9a8ff", 1),
        line("M32 2L29 14L35 17L29 29L34 32L32 42", "#9ff3ff", 2),
        line("M46 8L50 16L45 19L50 28M18 13L14 21L19 23L15 31", "#d9b8ff", 1.6),
        grip(53, 12, SHADOW, VIOLET),
        solid("M32 40L38 46Q47 46 52 37Q52 54 38 53L32 57L26 53Q12 54 12 37Q17 46 26 46Z", GILT),
        ball(32, 48, 4, VIOLET),
    )


def crystal_spear():
    head = blade("M32 -7L40 11L32 25L24 11Z", "#a8e2f0", -3, 22)
    return shaft(WOOD, IRON) + head + solid(box(27, 21, 10, 5, 2), IRON)


def cloud_spear():
    return group(
        shaft("#7654b8", STEEL),
        solid("M32 21Q17 26 19 40L25 34L27 41L32 34L38 41L40 34L46 38Q45 25 32 21Z", RED, 1.5),
        blade("M32 -9Q35 3 41 11L35 21H29L23 11Q29 3 32 -9Z", "#e4ebff", -2, 20),
        pair(tube("M32 22C16 26 15 13 21 15", "#e4ebff", 2)),
        ball(32, 22, 4, VIOLET),
    )


def trident():
    return group(
        shaft("#1f8fa8", GILT),
        line("M21 58C50 56 50 46 32 45S16 34 43 33", CYAN, 2.2, opacity=0.9),
        pair(inked("M32 28Q14 28 16 12L12 13L20 -1L23 14Q23 21 32 21Z", metal(GILT), 1.6)),
        blade("M32 -9L39 7L35 6V23H29V6L25 7Z", "#7ff0ee", -2, 20),
        ball(32, 25, 5.5, BLUE),
    )


def fire_staff():
    return group(
        shaft(WOOD, BRONZE),
        fit(motifs.flame(), at=(32, 9), scale=0.5),
        pair(tube("M32 28Q19 24 20 13", WOOD, 3)),
    )


def chained_staff():
    return group(
        shaft("#7654b8", STEEL),
        tube(disc(32, 13, 14), STEEL, 2.5),
        pair(*(line(oval(19, y, 2, 3.2), PALE_GOLD, 1.5) for y in (23, 28, 33, 38))),
        ball(32, 13, 9, BLUE),
        line("M26 15Q29 11 32 14T38 12", WHITE, 1.5),
        solid("M26 25H38L32 34ZM28 0L32 -7L36 0Z", CYAN, 1.4),
    )


def dawn_staff():
    return group(
        shaft("#f6ecd8", GILT),
        pair(fit(motifs.wing("#fff4dc"), at=(44, 26), scale=0.42, turn=15)),
        fit(motifs.sun(), at=(32, 11), scale=0.58),
        sparkle(32, 11, 7),
        ball(32, 31, 4, RED),
    )


def strung(limb, colour, arrowhead, *ornaments):
    """A bow from its left limb, with an arrow on the string."""
    return group(
        line("M4 36L32 50L60 36", PAPER, 1.2),
        pair(solid(limb, colour, 1.6), *ornaments),
        tube("M32 8V58", PAPER, 1.4),
        pair(solid("M32 51L27 55V62L32 58Z", arrowhead, 1)),
        solid("M32 -3L38 10L32 8L26 10Z", arrowhead, 1.4),
    )


def wooden_bow():
    leaf = solid("M18 21Q8 21 8 12Q17 12 18 21Z", GREEN, 1.2)
    return strung("M32 16Q12 16 2 38Q15 23 32 23Z", "#b47a3c", STEEL, leaf, solid(box(27, 15, 5, 9), JADE, 1))


def dragon_bow():
    spines = solid("M26 17L19 8L19 17L10 12L13 22L5 20L10 28Z", GILT, 1.2)
    limb = "M32 18Q14 11 8 29Q6 35 -2 35Q10 44 14 31Q18 20 32 25Z"
    return pair(spines) + strung(limb, VIOLET, GILT, ball(26, 20, 3, RED))


def frost_bow():
    shards = solid("M28 18L17 2L18 17L5 9L11 24L-1 22L8 31Z", "#d9f4ff", 1.2)
    limb = "M32 15Q8 13 -2 44Q13 24 32 25Z"
    return pair(shards) + strung(limb, "#5aa0f0", WHITE, line("M28 20Q14 20 6 32", PALE_GOLD, 1.5))


def twin_daggers():
    dagger = group(
        blade("M32 3L38 16L36 42H28L26 16Z", STEEL, 9, 40),
        grip(45, 11, "#b5483a", BRONZE),
        solid(box(23, 40, 18, 5, 2), BRONZE, 1.5),
    )
    return fit(dagger, turn=-80) + fit(dagger, turn=-10)


def moon_dagger():
    return group(
        inked("M42 -1Q19 10 26 41H38Q33 19 42 -1Z", metal("#cdb8ff"), 1.6),
        line("M36 8Q28 20 31 37", WHITE, 1.3),
        grip(46, 14, NAVY, VIOLET),
        solid("M16 32Q32 48 48 32Q47 49 32 49Q17 49 16 32Z", PALE_GOLD, 1.6),
        ball(32, 44, 3.5, VIOLET),
    )


def dancing_dagger():
    return group(
        line("M32 61C58 58 38 42 52 32S48 18 50 13", ROSE, 2.4),
        inked("M32 -6Q42 5 37 13Q44 23 38 30V42H26V30Q21 22 27 15Q23 6 32 -6Z", metal("#ffb0c8"), 1.6),
        line("M32 3Q35 9 32 15Q29 21 33 27V38", RED, 1.6),
        grip(48, 13, "#f6ecd8", RED),
        pair(fit(motifs.wing(GILT), at=(43, 40), scale=0.4, turn=15)),
        ball(32, 44, 5, RED),
    )
