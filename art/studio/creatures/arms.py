"""Weapons and shields, each with the hand that holds it at the origin."""

from studio.creatures.features import crease, fist, flame, gem, scatter
from studio.creatures.rig import BONE, STEEL, WOOD, Layer, part
from studio.svg import WHITE, circle, glow, inked, line, metal, mirrored, oval, place, solid, tube


@part(Layer.WEAPON)
def sword(p):
    """A straight sword."""
    return (inked("M-4-8V-44L0-53 4-44V-8Z", metal(STEEL), 1.6) + line("M0-12V-44", WHITE, 1)
            + tube("M0 0V9", WOOD, 2.5) + tube("M-8-8H8", p.trim, 2.6) + fist(p.skin))


@part(Layer.WEAPON)
def greatsword(p):
    """A broad blade that burns with its owner's light."""
    return (glow(0, -38, 18, p.light, 0.5)
            + inked("M-5-9-8-19-6-23-8-56 0-69 8-56 6-23 8-19 5-9Z", metal(p.light), 1.8)
            + line("M0-14V-58", WHITE, 1.6) + tube("M0 0V11", WOOD, 3)
            + inked("M-13-15-6-11H6L13-15 10-6H-10Z", metal(p.trim), 1.5) + fist(p.skin))


@part(Layer.WEAPON)
def sabre(p):
    """A curved blade."""
    return (inked("M-3-8Q-14-36 1-58Q-1-44 5-36Q1-22 3-8Z", metal(STEEL), 1.6)
            + line("M-3-17Q-8-34-2-48", p.light, 1.3) + tube("M0 0V10", WOOD, 2.5)
            + tube("M-6-8H6", p.trim, 2.4) + fist(p.skin))


@part(Layer.WEAPON)
def axe(p):
    """A battle axe."""
    return (tube("M0 18V-50", WOOD, 3)
            + inked("M7-43H-3Q-7-45-9-53C-20-44-20-30-10-22Q-8-32-3-33H7L11-38Z", metal(STEEL), 1.8)
            + line("M-11-47Q-17-38-12-29", WHITE, 1.3) + fist(p.skin))


@part(Layer.WEAPON)
def club(p):
    """A spiked club."""
    spikes = mirrored(inked("M6-46 14-44 7-39ZM6-34 13-30 5-27Z", BONE, 1.2))
    return (spikes + solid("M-2.5 12-8-42Q-8-53 0-53T8-42L2.5 12Z", WOOD)
            + crease("M-2-44v10M2-30v12", WOOD, 1) + fist(p.skin))


@part(Layer.WEAPON)
def spear(p):
    """A tasselled spear."""
    return (tube("M0 28V-48", WOOD, 2.4) + solid("M0-50 7-37 2-40 0-35-2-40-7-37Z", "#e0483e", 1.2)
            + inked("M0-72 6-55 0-47-6-55Z", metal(STEEL), 1.6) + fist(p.skin))


@part(Layer.WEAPON)
def trident(p):
    """A three-pronged fork."""
    prongs = mirrored(inked("M0-72 4-61 2-61V-48Q8-48 7-57L5-57 10-67Q15-43 0-42Z", metal(p.trim), 1.3))
    return tube("M0 28V-44", p.trim, 2.2) + prongs + fist(p.skin)


@part(Layer.WEAPON)
def staff(p):
    """A staff that cradles an orb."""
    return (tube("M0 28V-40M-7-54Q-11-42 0-40Q11-42 7-54", p.trim, 2.2) + gem(0, -52, 6, p.light)
            + fist(p.skin))


@part(Layer.WEAPON)
def scythe(p):
    """A reaper's scythe."""
    return (tube("M0 28V-44Q0-60 10-72", WOOD, 2.4)
            + inked("M14-74C-8-86-26-66-21-38Q-14-66 8-63Z", metal(p.light), 1.6)
            + line("M4-75Q-14-74-19-54", WHITE, 1) + gem(9, -69, 2.4, p.light) + fist(p.skin))


@part(Layer.WEAPON)
def bow(p):
    """A drawn bow, aimed to the left."""
    return (line("M6-32 22-1 6 30", BONE, 1) + tube("M8-34Q-8-24-3-2Q-8 22 8 32", WOOD, 3)
            + tube("M22-1H-18", BONE, 0.8) + inked("M-27-1-16-6V4Z", metal(STEEL), 1.3)
            + place(fist(p.skin), -2, 3, 0.85))


@part(Layer.OFF_HAND)
def buckler(p):
    """A round wooden shield."""
    return (inked(oval(-2, 0, 14, 15), metal(STEEL)) + solid(oval(-2, 0, 10.5, 11.5), WOOD, 1)
            + crease("M-7-9V9M3-9V9", WOOD, 1) + solid(oval(-2, 0, 4, 4), p.trim, 1.2))


@part(Layer.OFF_HAND)
def shield(p):
    """A tall shield with a jewel."""
    outline = "M0-20 15-14Q17 12 0 24Q-17 12-15-14Z"
    return place(inked(outline, metal(p.trim)) + place(solid(outline, p.garb, 1.2), scale=0.74)
                 + gem(0, 0, 4, p.light), -2)


@part(Layer.OFF_HAND)
def spellfire(p):
    """A flame held above the palm."""
    return (glow(4, -18, 20, p.light) + place(flame(p.light), 4, -7, 0.85)
            + scatter(circle(0, 0, 1.2, p.light), (14, -30), (-4, -34, 0.7)))
