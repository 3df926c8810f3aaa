"""Books: stitched manuals of the mind methods, clasped tomes of spells, and scrolls for pets."""

from ..icons import emblems, motifs
from ..icons.frame import box, fit, icon
from ..icons.inks import GILT, JADE, ORANGE, PAPER, RED, ROSE, SHADOW, VIOLET
from ..svg import INK, WHITE, circle, glow, group, inked, line, solid, sparkle, tube


def manual(cover, emblem, *trimmings):
    """A thread-bound book with a title slip."""
    return fit(
        solid(box(14, 9, 40, 50, 2), PAPER),
        solid(box(10, 5, 40, 50, 2), cover),
        line("M17 6V54M11 13H17M11 24H17M11 36H17M11 47H17", PAPER, 1.3),
        inked(box(38, 9, 8, 22), PAPER, 1),
        line("M42 12q-3 2 0 4t0 4t0 4t0 4", INK, 1.1),
        fit(emblem, at=(31, 41), scale=0.36),
        *trimmings,
        turn=-7,
    )


def tome(cover, emblem):
    """A heavy book with gilt corners and its element on the front."""
    return group(
        solid(box(9, 44, 45, 16, 4), cover),
        inked(box(13, 51, 40, 6, 2), PAPER, 1),
        solid("M9 55V9Q9 4 14 4H55V51H14Q9 51 9 55Z", cover),
        line("M15 5V50", GILT, 2),
        solid("M44 4H55V15ZM44 51H55V40Z" + box(52, 23, 7, 9, 2), GILT, 1.3),
        circle(34, 28, 16, INK, opacity=0.45),
        fit(emblem, at=(34, 28), scale=0.52),
    )


def scroll(roller, emblem):
    """An open scroll, marked with a paw."""
    return group(
        solid(box(12, 10, 40, 44), PAPER),
        tube("M5 9H59M5 55H59", GILT, 3),
        solid(box(9, 4, 46, 10, 4) + box(9, 50, 46, 10, 4), roller),
        fit(emblem, at=(30, 31), scale=0.5),
        fit(motifs.paw("#f5a95c"), at=(51, 46), scale=0.36),
    )


def sprites():
    """Every book, by resource path."""
    corners = solid("M10 5H21L10 16ZM50 55H41L50 46Z", GILT, 1.2)
    drawings = {
        "心法书/初级心法书": manual("#3c6fc0", motifs.cloud()),
        "心法书/高级心法书": manual("#8448c8", emblems.yin_yang(), corners),
        "心法书/大师级心法书": glow(32, 32, 32, ROSE) + manual("#d0405c", motifs.sun(), corners, sparkle(27, 18, 7)),
        "术法/魔法书时间系": tome("#239a82", motifs.hourglass()),
        "术法/魔法书空间系": tome("#3560c8", motifs.vortex()),
        "术法/魔法书光明系": tome("#f0e2b8", motifs.sun()),
        "术法/魔法书黑暗系": tome(SHADOW, motifs.crescent("#c08cff")),
        "术法/魔法书雷系": tome("#8a4ad8", motifs.bolt()),
        "宠物/宠物道具/魔法刷新书": scroll(VIOLET, motifs.flame(VIOLET, WHITE)),
        "宠物/宠物道具/品质刷新书": scroll(RED, motifs.five_star(ORANGE)),
        "宠物/宠物道具/成长刷新书": scroll(JADE, motifs.rising_arrow()),
    }
    return {resource: icon(drawing) for resource, drawing in drawings.items()}
