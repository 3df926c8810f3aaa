"""Small symbols that fill the 64 × 64 box: attribute icons, and the marks on pills, books and passes."""

from ..svg import INK, WHITE, circle, group, line, path, solid, sparkle, star, tube
from .frame import ball, box, disc, fit, pair, shine
from .inks import BLUE, CYAN, GILT, GREEN, JADE, ORANGE, PAPER, RED, STEEL, VIOLET, WOOD, YELLOW

SHIELD = "M32 5Q43 12 55 12Q57 46 32 60Q7 46 9 12Q21 12 32 5Z"
FLAME = "M33 4Q35 16 45 24L47 16Q58 32 52 46Q46 60 32 60Q14 59 11 42Q10 31 19 22Q19 29 23 31Q21 14 33 4Z"
CLOUD = "M17 47C2 47 2 28 16 27C16 11 39 8 44 24C63 21 66 47 48 47Z"


def upright_sword(blade=STEEL):
    """A broad, short sword, point up."""
    return group(
        tube("M32 46V59", WOOD, 5),
        solid("M32 -3L39 7V44H25V7Z", blade),
        path("M32 -1L38 7V43H32Z", INK, opacity=0.22),
        solid(box(18, 42, 28, 6, 3), GILT),
        ball(32, 61, 4, GILT),
    )


def sword():
    return fit(upright_sword(), turn=45)


def piercing_sword():
    return group(solid(star(32, 32, 29, 14, 8), VIOLET), fit(upright_sword("#f1dcff"), turn=225))


def shield(face=BLUE):
    return group(
        solid(SHIELD, GILT),
        fit(solid(SHIELD, face), path("M32 5Q21 12 9 12Q7 46 32 60Z", WHITE, opacity=0.22), scale=0.76),
    )


def warded_shield():
    return group(shield(VIOLET), sparkle(32, 31, 15))


def heart():
    return group(solid("M32 57C-12 28 14 -5 32 18C50 -5 76 28 32 57Z", RED), shine("M14 26Q14 17 22 17"))


def burst():
    return group(
        solid(star(32, 32, 30, 15, 9), ORANGE),
        path(star(32, 32, 18, 8, 9), YELLOW),
        circle(32, 32, 5, WHITE),
    )


def gust():
    return group(
        tube("M7 25H35C49 25 46 7 35 10Q31 12 32 16", JADE, 5),
        tube("M11 35H50C61 35 60 21 51 23", "#a8f0d8", 5),
        tube("M7 45H36C48 45 46 60 35 56", JADE, 5),
    )


def wing(colour=CYAN):
    return group(
        solid("M7 55C4 26 26 19 59 6Q59 20 45 26L53 26Q50 37 36 39L43 41Q37 50 24 48Q18 57 7 55Z", colour),
        line("M13 48Q17 30 45 18M22 37L43 27M19 44L35 39", WHITE, 2, opacity=0.7),
    )


def bolt(colour=YELLOW):
    return solid("M30 3H47L36 25H52L21 62L28 36H13Z", colour)


def flame(colour=ORANGE, core=YELLOW):
    return group(solid(FLAME, colour), fit(path(FLAME, core), at=(32, 43), scale=0.52))


def cloud(colour="#cfe2ff"):
    return group(
        solid(CLOUD, colour),
        line("M16 27Q25 27 25 35M44 24Q34 27 37 35Q41 39 45 35", BLUE, 2, opacity=0.5),
    )


def clover():
    return group(
        tube("M32 32Q34 50 42 59", GREEN, 3),
        *(fit(
              solid("M32 32C6 12 26 -2 32 10C38 -2 58 12 32 32Z", GREEN),
              line("M32 28V16", WHITE, 1.5, opacity=0.5),
              at=(32, 30),
              turn=angle,
          )
          for angle in range(45, 360, 90)),
    )


def five_star(colour=GILT):
    return group(
        solid(star(32, 34, 29, 14, 5), colour),
        path("M32 7V34L24 23ZM58 25L32 34L40 23ZM6 25L32 34L19 38Z", WHITE, opacity=0.35),
    )


def medal():
    return group(
        pair(solid("M21 34L12 56L21 54L26 61L34 38Z", RED)),
        solid(star(32, 25, 23, 19, 12), GILT),
        solid(disc(32, 25, 14), RED),
        path(star(32, 25, 11, 5, 5), PAPER),
    )


def paw(colour=PAPER):
    return group(
        solid("M32 30C42 30 43 38 49 44C55 58 39 57 32 54C25 57 9 58 15 44C21 38 22 30 32 30Z", colour),
        pair(solid("M23 7C32 7 33 26 24 26C15 26 15 7 23 7ZM9 21C17 20 21 37 13 38C5 39 1 22 9 21Z", colour)),
    )


def sun():
    return group(solid(star(32, 32, 30, 18, 12), ORANGE), ball(32, 32, 15, YELLOW))


def crescent(colour=YELLOW):
    return solid("M34 5A27 27 0 1 0 58 41A21 21 0 0 1 34 5Z", colour)


def hourglass():
    return group(
        solid("M17 9H47Q47 24 35 32Q47 40 47 55H17Q17 40 29 32Q17 24 17 9Z", "#bfeaf5"),
        path("M23 19H41Q38 25 33 30V42L44 53H20L31 42V30Q26 25 23 19Z", ORANGE),
        solid(box(12, 4, 40, 7, 3) + box(12, 53, 40, 7, 3), GILT),
    )


def vortex(colour=CYAN):
    return group(
        *(fit(solid("M32 32C12 26 20 -2 48 6C32 8 27 20 38 28Z", colour), turn=angle)
          for angle in range(0, 360, 90)),
        ball(32, 32, 7, WHITE),
    )


def rising_arrow(colour=GREEN):
    return solid("M32 5L56 32H42V58H22V32H8Z", colour)


def gem(colour=CYAN):
    return group(
        solid("M18 11H46L59 26L32 57L5 26Z", colour),
        path("M18 12L23 26H7ZM32 12L41 26H23Z", WHITE, opacity=0.55),
        path("M23 26H41L32 55Z", WHITE, opacity=0.25),
        path("M41 26H58L32 56ZM46 12L41 26L32 12Z", INK, opacity=0.25),
    )


def hammer(head=STEEL):
    return fit(
        tube("M32 12V62", WOOD, 6),
        solid(box(14, 7, 36, 20, 3), head),
        solid(box(11, 5, 7, 24, 2) + box(46, 5, 7, 24, 2), GILT),
        shine("M22 11H42"),
        turn=40,
    )


def chest():
    return group(
        solid("M7 30Q7 11 20 11H44Q57 11 57 30V54H7Z", WOOD),
        solid("M14 13L20 11V54H14ZM44 11L50 13V54H44Z" + box(6, 28, 52, 5), GILT),
        solid(box(26, 25, 12, 15, 3), GILT),
        line("M32 31V35", INK, 3),
    )
