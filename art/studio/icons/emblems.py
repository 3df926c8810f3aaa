"""Coloured emblems for the navigation bar and for the entries to each feature."""

from ..svg import INK, WHITE, circle, glow, group, line, oval, path, solid, sparkle, star, tube
from . import motifs
from .frame import ball, box, disc, fit, pair, shine
from .inks import (BLUE, BRONZE, CYAN, GILT, GREEN, IRON, JADE, NAVY, ORANGE, PALE_GOLD, PAPER, RED, ROSE,
                   STEEL, VIOLET, WOOD, YELLOW)


def cultivator():
    """A robed figure sitting cross-legged before a halo."""
    return group(
        glow(32, 29, 29, CYAN),
        line(disc(32, 26, 21), GILT, 2.5),
        solid("M32 46Q6 42 6 53Q8 60 32 58Q56 60 58 53Q58 42 32 46Z", BLUE),
        solid("M32 26Q21 26 19 35L13 47Q22 53 32 50Q42 53 51 47L45 35Q43 26 32 26Z", "#dbe9ff"),
        line("M26 28L34 39M38 28L29 43M22 44H42", BLUE, 2),
        ball(32, 8, 3.5, NAVY),
        ball(32, 19, 8, "#f5cfa6"),
        path("M24 19A8 8 0 0 1 40 19Q32 12 24 19Z", NAVY),
        ball(32, 45, 4, YELLOW),
    )


def helmet():
    return group(
        solid("M30 18Q24 0 47 4Q39 8 36 18Z", RED),
        solid("M12 35Q12 13 32 13Q52 13 52 35L57 54L39 60H25L7 54Z", STEEL),
        path("M18 35H46Q46 43 38 45V59H26V45Q18 43 18 35Z", INK),
        solid("M10 29Q22 31 28 26L32 14L36 26Q42 31 54 29V35H36L32 46L28 35H10Z", GILT),
    )


def satchel():
    return group(
        tube("M23 15Q23 5 32 5Q41 5 41 15", WOOD, 3.5),
        solid(box(4, 34, 56, 19, 5), WOOD),
        solid(box(11, 14, 42, 45, 9), BRONZE),
        solid("M10 22Q10 13 20 13H44Q54 13 54 22V31Q32 46 10 31Z", "#b5483a"),
        solid(box(26, 31, 12, 14, 3), GILT),
        line("M32 36V40", INK, 2.5),
        line("M18 52H46", PALE_GOLD, 1.5, opacity=0.6),
    )


def talent_tree():
    return group(
        tube("M32 54V14M32 46Q12 44 12 26M32 46Q52 44 52 26", GILT, 4),
        *(group(solid(disc(x, y, 10), GILT), ball(x, y, 7, colour))
          for x, y, colour in ((32, 12, RED), (12, 26, JADE), (52, 26, BLUE), (32, 51, VIOLET))),
    )


def world_map():
    return group(
        solid("M4 16L22 10L42 16L60 10V50L42 57L22 51L4 57Z", PAPER),
        path("M22 11L42 17V56L22 50Z", WOOD, opacity=0.25),
        solid("M8 44L18 23L25 36L29 31L36 44Z", JADE),
        line("M14 50Q30 45 38 49T47 38", BLUE, 2.5),
        solid("M46 38C26 16 40 5 46 5C52 5 66 16 46 38Z", RED),
        circle(46, 17, 4, PAPER),
    )


def storey():
    """One floor of the pagoda under its upswept roof."""
    return group(
        solid(box(15, 32, 34, 16), "#b5483a"),
        path(box(28, 38, 8, 9, 2), YELLOW),
        solid("M32 21Q16 33 3 29Q5 37 12 36H52Q59 37 61 29Q48 33 32 21Z", VIOLET),
    )


def pagoda():
    return group(
        tube("M32 3V12", GILT, 2),
        *(fit(storey(), at=(32, y), scale=size) for y, size in ((45, 1), (29, 0.82), (16, 0.62))),
    )


def open_spellbook():
    return group(
        glow(32, 22, 22, CYAN),
        solid("M3 35H61V57H38Q32 62 26 57H3Z", BLUE),
        pair(
            solid("M32 36Q21 28 7 31V52Q21 49 32 56Z", PAPER),
            line("M12 38Q20 37 27 41M12 44Q20 43 27 47", WOOD, 1.6),
        ),
        fit(motifs.flame(CYAN, WHITE), at=(32, 19), scale=0.58),
    )


def pet():
    return motifs.paw("#f5a95c")


def rebirth():
    return group(
        *(fit(solid("M5 29A27 27 0 0 1 51 13L57 8L58 29L38 26L44 20A18 18 0 0 0 14 29Z", colour), turn=angle)
          for angle, colour in ((0, GILT), (180, JADE))),
        sparkle(32, 32, 12),
    )


def demon_mask():
    return group(
        pair(solid("M14 28Q0 18 9 3Q12 15 25 17Z", GILT)),
        solid("M32 13Q54 13 53 36Q50 52 32 61Q14 52 11 36Q10 13 32 13Z", RED),
        path("M20 44Q32 48 44 44Q40 55 32 55Q24 55 20 44Z", INK),
        pair(solid("M16 28L29 35Q18 42 16 28Z", YELLOW), path("M22 45L28 46L25 53Z", WHITE)),
    )


def crown():
    return group(
        solid("M11 48L6 19L21 31L32 12L43 31L58 19L53 48Z", GILT),
        solid(box(10, 46, 44, 9, 3), BRONZE),
        *(ball(x, y, 4, PALE_GOLD) for x, y in ((7, 18), (32, 11), (57, 18))),
        ball(32, 37, 5.5, RED),
    )


def gear():
    return group(
        *(fit(solid(box(26, 4, 12, 56, 2), IRON), turn=angle) for angle in range(0, 180, 45)),
        solid(disc(32, 32, 21), STEEL),
        solid(disc(32, 32, 12), GILT),
        circle(32, 32, 7, INK),
    )


def calendar():
    return group(
        solid(box(8, 10, 48, 48, 6), PAPER),
        solid("M8 24V16Q8 10 14 10H50Q56 10 56 16V24Z", RED),
        tube("M20 6V15M44 6V15", GILT, 4),
        tube("M20 41L29 49L45 32", GREEN, 5),
    )


def yin_yang():
    return group(
        solid(disc(32, 32, 28), GILT),
        solid(disc(32, 32, 23), NAVY),
        path("M32 10A22 22 0 0 0 32 54A11 11 0 0 0 32 32A11 11 0 0 1 32 10Z", "#f4f1e6"),
        circle(32, 21, 3.6, WHITE),
        circle(32, 43, 3.6, NAVY),
    )


def dream_cloud():
    return group(
        fit(motifs.crescent(), at=(38, 24), scale=0.78),
        fit(motifs.cloud("#c9b8ff"), at=(29, 45), scale=0.88),
        sparkle(53, 12, 7),
    )


def anvil():
    return group(
        solid("M3 28H60V36Q44 37 43 44Q43 50 52 52V59H16V52Q25 50 25 44Q8 41 3 28Z", "#8796b4"),
        shine("M12 31H55"),
        glow(35, 22, 20, ORANGE),
        solid("M22 28L25 20H45L48 28Z", ORANGE),
        line("M35 13V4M22 15L16 8M48 15L54 8", YELLOW, 3.5),
    )


def cauldron():
    return group(
        pair(tube("M14 37Q2 34 6 22", GILT, 3.5), solid("M17 48L12 61H19L27 52Z", BRONZE)),
        fit(motifs.flame(JADE, WHITE), at=(32, 16), scale=0.48),
        solid("M15 29C2 62 62 62 49 29Z", BRONZE),
        solid(box(11, 25, 42, 7, 3), GILT),
        ball(32, 43, 6, RED),
    )


def stall():
    return group(
        solid(box(10, 24, 44, 34), WOOD),
        path(box(15, 28, 34, 18), INK, opacity=0.8),
        ball(32, 41, 7, YELLOW),
        solid(box(7, 45, 50, 5, 2), GILT),
        *(solid(
              f"M{12 + stripe * 8} 7h8L{15.5 + stripe * 11} 25a5.5 5.5 0 0 1 -11 0Z",
              (RED, PAPER)[stripe % 2],
          )
          for stripe in range(5)),
    )


def trophy():
    return group(
        pair(tube("M17 13H7Q6 30 22 32", GILT, 3.5)),
        solid("M15 6H49Q50 34 36 39V46L43 51H21L28 46V39Q14 34 15 6Z", GILT),
        solid(box(16, 50, 32, 9, 2), "#b5483a"),
        path(star(32, 21, 10, 4.5, 5), WHITE),
    )


def dungeon_gate():
    return group(
        solid("M6 58V30A26 26 0 0 1 58 30V58Z", IRON),
        line("M6 44H58M7 28L18 31M57 28L46 31M15 12L22 21M49 12L42 21", INK, 1.5),
        solid("M17 58V32A15 15 0 0 1 47 32V58Z", VIOLET),
        fit(motifs.vortex(), at=(32, 39), scale=0.45),
        solid("M26 3H38L36 18H28Z", GILT),
    )


def question():
    return group(
        solid(disc(32, 32, 28), GILT),
        solid(disc(32, 32, 23), BLUE),
        line("M23 25C23 12 44 14 41 26Q39 30 34 33Q32 34 32 38M32 47V47.5", WHITE, 5.5),
    )


def cloud_upload():
    return group(fit(motifs.cloud(), at=(32, 27)), fit(motifs.rising_arrow(GILT), at=(32, 44), scale=0.6))


def gift():
    return group(
        pair(tube("M32 19C22 -2 5 16 26 19", GILT, 3.5)),
        solid(box(11, 28, 42, 30, 3), RED),
        solid(box(7, 20, 50, 11, 3), RED),
        solid(box(27, 19, 10, 39), GILT),
    )


def enhance():
    return group(
        fit(motifs.hammer(), at=(29, 31), scale=0.92),
        fit(motifs.rising_arrow(), at=(49, 48), scale=0.48),
    )


def lotus():
    return group(
        glow(32, 28, 28, YELLOW),
        solid(oval(32, 52, 24, 6), JADE),
        *(fit(
              solid("M32 32C12 20 22 0 32 -10C42 0 52 20 32 32Z", colour),
              at=(32, 51),
              scale=1 - abs(angle) / 280,
              turn=angle,
          )
          for angle, colour in ((-66, "#d9608f"), (66, "#d9608f"), (-33, ROSE), (33, ROSE), (0, "#ffd0dc"))),
    )


def blessing():
    return group(
        glow(32, 30, 30, YELLOW),
        pair(fit(motifs.wing("#eef2ff"), at=(47, 34), scale=0.55)),
        tube(oval(32, 10, 13, 4.5), YELLOW, 3),
        solid(star(32, 41, 20, 7, 4), GILT),
    )


def crossed_swords():
    return group(*(fit(motifs.upright_sword(), turn=angle) for angle in (-45, 45)))


def screen():
    return group(
        tube("M22 5L32 15L42 5", GILT, 2.5),
        solid(box(5, 14, 54, 43, 8), GILT),
        solid(box(10, 19, 44, 33, 5), VIOLET),
        path("M26 25L43 35.5L26 46Z", WHITE),
    )


def application():
    """The game's own icon: a sword before the moon, above ink peaks."""
    return group(
        solid(box(2, 2, 60, 60, 13), "#1d2759"),
        glow(32, 27, 28, PALE_GOLD),
        circle(32, 27, 17, PALE_GOLD),
        path("M3 46L14 33L24 46L34 39L41 44L51 31L61 44V50Q60 61 49 61H15Q4 61 3 50Z", "#0d1226"),
        fit(motifs.upright_sword("#bfe6ff"), at=(32, 33), scale=0.7, turn=180),
        sparkle(12, 14, 4),
        sparkle(53, 17, 3),
        line(box(3, 3, 58, 58, 12), GILT, 2),
    )
