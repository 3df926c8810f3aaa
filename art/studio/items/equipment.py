"""The catalogue of equipment, and of the enhanced pieces that rare recipes consume."""

from ..icons.frame import box, fit, icon
from ..icons.inks import PALE_GOLD, ROSE, SHADOW, VIOLET, YELLOW
from ..svg import glow, inked, line, oval, sparkle
from . import garments, weapons

WEAPON_TILT = 45

# Each class lists its common, advanced and rare piece.
WEAPONS = {
    "剑": {"陨铁剑": weapons.iron_sword, "碧澜寒冰剑": weapons.ice_sword, "暗剑-雷影": weapons.thunder_sword},
    "枪": {"晶原枪": weapons.crystal_spear, "别云枪": weapons.cloud_spear, "碧水澜潮-海神": weapons.trident},
    "杖": {"噬火杖": weapons.fire_staff, "天锁流川杖": weapons.chained_staff, "辉映流光-黎明": weapons.dawn_staff},
    "弓": {"灵木弓": weapons.wooden_bow, "奕龙弓": weapons.dragon_bow, "天霜月寒-孤影": weapons.frost_bow},
    "匕": {"退魔双匕": weapons.twin_daggers, "月影流觞之匕": weapons.moon_dagger, "怜悯之舞-神悦": weapons.dancing_dagger},
}
GARMENTS = {
    "甲": {"藤源甲": garments.vine_armour, "无轩战甲": garments.plate_armour, "深渊之鳞-逆羽": garments.dragon_armour},
    "袍": {"侠客战衣": garments.wanderer_robe, "幻影战袍": garments.phantom_robe, "苍穹碧落-蝉鸣": garments.cicada_robe},
}

AURAS = (
    "",
    glow(32, 32, 30, VIOLET, 0.5),
    glow(32, 32, 32, ROSE, 0.7) + sparkle(9, 9, 5, PALE_GOLD) + sparkle(56, 55, 4, PALE_GOLD),
)


def plus_ten():
    """The badge "+10" in the lower right corner."""
    figures = "M34 53H41M37.5 49.5V56.5M44 50L46.5 48V58" + oval(54.5, 53, 3.3, 5)
    return inked(box(30, 44, 32, 18, 5), SHADOW) + line(figures, YELLOW, 2.2)


def class_sprites(kind, pieces, turn):
    """The three pieces of one class, and its advanced piece as a material."""
    drawings = [aura + fit(draw(), scale=0.97, turn=turn) for aura, draw in zip(AURAS, pieces.values())]
    pictures = {f"装备/{name}": icon(drawing) for name, drawing in zip(pieces, drawings)}
    return pictures | {f"材料/紫{kind}+10": icon(drawings[1], plus_ten())}


def sprites():
    """Every piece of equipment, by resource path."""
    pictures = {}
    for classes, turn in ((WEAPONS, WEAPON_TILT), (GARMENTS, 0)):
        for kind, pieces in classes.items():
            pictures |= class_sprites(kind, pieces, turn)
    return pictures
