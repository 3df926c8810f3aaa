"""Pills: colour and emblem tell the kind, while the setting and a row of beads tell the tier."""

from ..icons import motifs
from ..icons.frame import ball, disc, fit, icon, pair
from ..icons.inks import BRONZE, GILT, JADE, STEEL, YELLOW
from ..svg import WHITE, glow, group, inked, metal, path, star

TOP_TIER = 7

# name: colour, emblem, lowest tier
KINDS = {
    "战力丸": ("#e0443c", motifs.sword, 1),
    "护体丸": ("#3f78e0", motifs.shield, 1),
    "强心丸": ("#ffa8c0", motifs.heart, 1),
    "增伤丸": ("#f0b030", motifs.burst, 1),
    "提速丸": ("#25b4d4", lambda: motifs.wing(WHITE), 1),
    "闪避丸": ("#3c9e44", motifs.gust, 1),
    "真伤丸": ("#9a40d0", motifs.piercing_sword, 3),
    "真防丸": ("#d4d8ec", motifs.warded_shield, 3),
}


def setting(tier, colour):
    """What lies behind the pill: nothing at first, then rings, petals and at last a winged sun."""
    wings = pair(fit(motifs.wing(WHITE), at=(51, 30), scale=0.46, turn=-10))
    rim = inked(disc(32, 28, 21.5), metal(GILT), 1)
    return {
        1: "",
        2: inked(disc(32, 28, 21), metal(BRONZE), 1),
        3: inked(disc(32, 28, 23), metal(STEEL), 1),
        4: inked(star(32, 28, 26, 21, 8), metal(JADE), 1),
        5: inked(star(32, 28, 27, 21, 12), metal(GILT), 1),
        6: glow(32, 28, 28, colour) + path(star(32, 28, 28, 21, 16), "#e2b0ff") + rim,
        7: glow(32, 28, 28, YELLOW) + path(star(32, 28, 28, 20, 20), "#ff7a38") + wings + rim,
    }[tier]


def beads(tier):
    """One bead for each tier, centred under the pill."""
    first = 32 - 4 * (tier - 1)
    return group(*(inked(disc(first + 8 * index, 58, 3.4), YELLOW, 1.4) for index in range(tier)))


def pill(tier, colour, emblem):
    radius = min(15 + tier, 18)
    return icon(
        setting(tier, colour),
        ball(32, 28, radius, colour),
        fit(emblem(), at=(32, 28), scale=radius / 40),
        beads(tier),
    )


def sprites():
    """Every pill, by resource path."""
    return {
        f"丹药/{tier}阶{name}": pill(tier, colour, emblem)
        for name, (colour, emblem, lowest) in KINDS.items()
        for tier in range(lowest, TOP_TIER + 1)
    }
