"""Armour and robes: one cut for each, told apart by cloth and trimmings."""

from ..icons.frame import ball, box, disc, pair
from ..icons.inks import CYAN, GILT, GREEN, NAVY, PALE_GOLD, PAPER, RED, SHADOW, VIOLET, YELLOW
from ..svg import INK, darken, glow, group, inked, line, path, solid, sparkle

BREASTPLATE = "M17 11L25 8Q32 17 39 8L47 11L48 30L44 44H20L16 30Z"


def cuirass(plate, trim, shoulder, *trimmings):
    """Body armour with the left `shoulder` guard mirrored to the right."""
    return group(
        solid("M20 42H44L50 56Q32 63 14 56Z", darken(plate, 0.15)),
        line("M26 45L23 58M38 45L41 58M17 51Q32 56 47 51", trim, 1.3),
        solid(BREASTPLATE, plate),
        line("M25 10Q32 19 39 10", trim, 2),
        *trimmings,
        pair(solid(shoulder, plate), line("M6 26Q14 26 19 19", trim, 1.8)),
        solid(box(18, 40, 28, 6, 2), trim, 1.5),
    )


def vine_armour():
    weave = "".join(f"M19 {y}l6.5 3l6.5 -3l6.5 3l6.5 -3" for y in range(19, 38, 4))
    return cuirass(
        "#b98d45", GREEN, "M20 11Q5 10 4 29Q17 29 21 19Z",
        line(weave, "#5d3d1c", 1.2),
        solid("M28 34Q25 22 39 21Q40 33 28 34Z", GREEN, 1.2),
    )


def plate_armour():
    return cuirass(
        "#9a94d0", GILT, "M21 9Q10 10 4 7Q8 14 3 29Q17 29 22 19Z",
        line("M32 16V40M19 32Q26 36 32 31Q38 36 45 32", SHADOW, 1.4),
        solid(disc(32, 27, 8), GILT, 1.4),
        ball(32, 27, 5, VIOLET),
    )


def dragon_armour():
    scales = "".join(f"M20 {y}" + "q3 5 6 0" * 4 for y in range(20, 38, 5))
    wings = pair(solid("M20 26L2 33L8 37L3 46L11 45L10 53L22 42Z", RED, 1.5))
    return wings + cuirass(
        "#62508f", GILT, "M22 10L17 2L14 11L4 4L7 16L2 29Q17 29 23 19Z",
        line(scales, "#c05a80", 1.1),
        glow(32, 27, 14, RED),
        solid("M32 17L39 27L32 38L25 27Z", RED, 1.4),
        line("M32 23V31", YELLOW, 2),
    )


def robe(cloth, trim, sash, *embroidery):
    """A cross-collared robe with wide sleeves."""
    return group(
        pair(solid("M24 9Q13 10 10 20L3 39L15 45L24 25Z", cloth), line("M5 37L15 42", trim, 2.5)),
        solid("M25 6H39L43 12L41 32L49 58Q32 63 15 58L23 32L21 12Z", cloth),
        path("M26 7H38L32 17Z", INK, opacity=0.7),
        line("M25 8L32 19M39 8L26 29M17 56Q32 61 47 56", trim, 2.6),
        *embroidery,
        solid("M30 34L27 50L32 47L37 51L34 34Z" + box(22, 30, 20, 5, 1), sash, 1.3),
    )


def wanderer_robe():
    return robe("#4a7cba", PAPER, RED, line("M25 39L22 54M39 39L42 54", NAVY, 1.2))


def phantom_robe():
    body = robe("#7c4cc8", "#d9ccff", NAVY, pair(sparkle(23, 50, 4), sparkle(13, 29, 3)))
    return pair(path("M22 8Q5 8 2 26L10 40L5 56L22 58Z", CYAN, opacity=0.3)) + body


def cicada_robe():
    wing = inked("M28 22Q20 -2 2 4Q0 22 28 26ZM26 30Q0 42 3 58Q20 58 28 32Z", "#b6fff0", 1, opacity=0.7)
    clouds = pair(line("M20 53Q20 46 25 48Q26 51 23 51M9 32Q12 25 16 29", GILT, 1.4))
    mantle = pair(solid("M24 8L11 12Q13 21 25 17Z", GILT, 1.3))
    return pair(wing) + robe("#35bfb4", PALE_GOLD, GILT, clouds, mantle) + ball(32, 32, 4, RED)
