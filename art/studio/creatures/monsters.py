"""The catalogue of opponents: name, then palette, body and parts."""

from studio.creatures import arms, hero
from studio.creatures import headgear as gear
from studio.creatures.beasts import (angry_face, billow, glutton_head, grafts, great_eye, happy_face, hoard,
                                     kraken, mutant_face, ooze, quadruped, scorpion, slime, storm_cloud,
                                     treant)
from studio.creatures.figures import (brute, golem, knight, merfolk, serpent, skeleton, sorcerer, warrior,
                                      wraith)
from studio.creatures.heads import (bat_head, boar_head, cobra_head, cowl, demon_head, great_helm,
                                    maiden_head, orc_head, shark_head, skull, stone_head, wolf_head)
from studio.creatures.rig import BONE, STEEL, Palette, assemble, staged
from studio.creatures.trappings import (aura, blaze, bubbles, cloak, crystals, fang_necklace, frost,
                                        great_wings, pauldrons, sigil, tail, tentacles, war_plate, wings)
from studio.svg import GOLD

GREEN = Palette("#62c94e", "#3d7d45", GOLD, "#ffe45c")
RED = Palette("#ea5548", "#8e3038", GOLD, "#ffd84d")
BLUE = Palette("#4aa8f0", "#2f58b0", STEEL, "#a8f0ff")
VIOLET = Palette("#9d6be0", "#553a9c", GOLD, "#ff8ad8")
OLD_BONE = Palette(BONE, "#8792a8", "#c99a52", "#ff6a4a")
RED_BONE = Palette("#f08a78", "#a82c38", GOLD, "#ffd84d")
BLUE_BONE = Palette("#94c4f5", "#3556b0", STEEL, "#6ff5ff")
VENOM = Palette("#b8dc7a", "#65409a", "#c060e0", "#9dff4a")
ICE = Palette("#dcf2ff", "#62a4e0", "#eaf8ff", "#6fe0ff")
FIRE = Palette("#ffdcae", "#b8432a", GOLD, "#ff8a26")
LAVA = Palette("#715058", "#c8482a", "#ffb040", "#ff8a26")
MAGMA = Palette("#e8702e", "#5c3840", "#ffd060", "#ffb02e")
SWAMP = Palette("#75884a", "#47a060", "#d0508a", "#d8ff5a")
ROT = Palette("#8c7c9c", "#5d7038", "#b8c46a", "#b4ff4a")
STONE = Palette("#98a0b0", "#626a80", "#c8ccd4", "#ffb040")
DUSK = Palette("#80749e", "#7888a8", STEEL, "#ff5a5a")
NOBLE = Palette("#a8705c", "#3c62b8", GOLD, "#ff6a4a")
HIDE = Palette("#a8724a", "#b03c36", GOLD, "#ffd84d")
GREY_HIDE = Palette("#8c8088", "#5c84b0", STEEL, "#ff7a4a")
WOLF = Palette("#8894b0", "#c8443c", GOLD, "#ffd84d")
SAND = Palette("#e0ac58", "#a86634", BONE, "#ff6a3a")
TROLL = Palette("#58a8a0", "#8a5234", GOLD, "#ffcc4a")
SPIRIT = Palette("#a4e4f4", "#4a8cd8", "#5cb8f0", "#5cffe0")
FIEND = Palette("#a04cc0", "#4a3480", "#d8c8f0", "#ff5ad0")
SHADOW = Palette("#c8c0e0", "#54489a", GOLD, "#b47aff")
CHARM = Palette("#e880b8", "#7a3cb8", GOLD, "#ff6ab8")
FLESH = Palette("#d8909c", "#8a5aa8", STEEL, "#b4ff4a")
SEA = Palette("#3c9cd0", "#28649c", "#5ce0c8", "#8af4ff")
DEEP = Palette("#4a68b8", "#30a0a0", GOLD, "#5cf0ff")
CORAL = Palette("#48d0c8", "#4c8cf0", "#ff9cb0", "#7ae8ff")
DROWNED = Palette("#7a90a8", "#584890", "#a080e0", "#8affc0")
STORM = Palette("#98a0d0", "#585c98", STEEL, "#ffe45c")
CRIMSON = Palette("#d8344c", "#6c2040", "#f0d0b0", "#ff7a5a")
BLOOD = Palette("#f0c8c8", "#b82444", GOLD, "#ff4058")
GORE = Palette("#96244a", "#d8344c", "#50384c", "#ff4a3a")
TYRANT = Palette("#c02c40", "#484058", GOLD, "#ff4a3a")
FOREST = Palette("#58b050", "#7c5c34", "#d8c870", "#c8ff6a")
MOSS = Palette("#949c84", "#54a048", "#d8c870", "#8aff8a")
GROVE = Palette("#b08858", "#3c9458", GOLD, "#a8ff7a")
GILT = Palette("#f4c446", "#b8782c", "#e8603a", "#ffe88a")
ABYSS = Palette("#d0c8e8", "#3e3078", GOLD, "#d048ff")
PHANTOM = Palette("#98b0e8", "#40509c", "#a8c0f0", "#6a9cff")
CELESTIAL = Palette("#f0e8d0", "#dce0f0", GOLD, "#ffdc7a")

FIELD = {
    "绿史莱姆": (GREEN, slime, happy_face),
    "红史莱姆": (RED, slime, angry_face),
    "蓝史莱姆": (BLUE, slime, happy_face, bubbles),
    "红蝙蝠战士": (RED, warrior, bat_head, wings, arms.sword),
    "紫蝙蝠战士": (VIOLET, warrior, bat_head, wings, arms.sabre),
    "绿蝙蝠战士": (GREEN, warrior, bat_head, wings, arms.axe),
    "白骷髅战士": (OLD_BONE, skeleton, skull, arms.sword, arms.buckler),
    "红骷髅战士": (RED_BONE, skeleton, skull, gear.headband, arms.axe),
    "蓝骷髅战士": (BLUE_BONE, skeleton, skull, gear.helmet, arms.spear),
    "沼泽毒物": (SWAMP, ooze, gear.toadstools, bubbles),
    "石像鬼": (STONE, warrior, demon_head, gear.nub_horns, wings, tail),
    "剧毒骷髅": (VENOM, skeleton, skull, gear.toadstools, arms.sabre, bubbles),
    "蝙蝠守卫": (DUSK, knight, bat_head, wings, arms.spear, arms.buckler),
    "蝙蝠队长": (NOBLE, knight, bat_head, gear.helmet, gear.plume, wings, pauldrons, arms.sword),
    "变异史莱姆": (VIOLET, slime, mutant_face, gear.nub_horns),
    "弓弩蛇妖": (GREEN, serpent, cobra_head, arms.bow),
    "极寒武装骷髅": (ICE, knight, skull, gear.helmet, arms.spear, arms.shield, frost),
    "野猪守卫": (GREY_HIDE, knight, boar_head, gear.helmet, arms.spear, arms.shield),
    "野猪战士": (HIDE, warrior, boar_head, arms.axe),
    "炙热武装骷髅": (FIRE, knight, skull, gear.helmet, arms.axe, arms.shield, blaze),
    "世界看守者": (CELESTIAL, knight, great_helm, great_wings, pauldrons, arms.greatsword, arms.shield, sigil),
}

EXPEDITION = {
    "武装骷髅": (OLD_BONE, knight, skull, gear.helmet, pauldrons, cloak, arms.sword, arms.shield, aura),
    "狼人酋长": (WOLF, brute, wolf_head, gear.feathers, fang_necklace, arms.axe, aura),
    "妩媚蛇妖": (CHARM, serpent, maiden_head, gear.long_hair, gear.tiara, arms.spellfire, aura),
    "恶魔之眼": (FIEND, great_eye, gear.nub_horns, wings, aura),
    "蝙蝠亲卫": (SHADOW, knight, bat_head, gear.helmet, wings, pauldrons, arms.trident, arms.shield, aura),
    "地狱看门人": (LAVA, brute, wolf_head, gear.fire_crest, war_plate, arms.trident, blaze),
    "魔道之主": (SHADOW, sorcerer, cowl, gear.great_horns, cloak, arms.staff, arms.spellfire, sigil),
    "熔岩怪兽": (LAVA, golem, stone_head, gear.fire_crest, blaze),
    "炙热骷髅精英": (FIRE, knight, skull, gear.fire_crest, pauldrons, cloak, arms.greatsword, blaze),
    "极寒骷髅精英": (ICE, knight, skull, gear.ice_crest, pauldrons, cloak, arms.greatsword, frost),
    "旱地妖王": (SAND, scorpion, demon_head, gear.crown, aura),
    "巨魔之王": (TROLL, brute, orc_head, gear.crown, fang_necklace, arms.club, aura),
    "野兽之灵": (SPIRIT, quadruped, wolf_head, gear.fire_crest, aura),
    "荒原霸主": (HIDE, brute, boar_head, gear.great_horns, war_plate, arms.axe, aura),
    "蝙蝠魔君": (FIEND, sorcerer, bat_head, gear.crown, great_wings, arms.spellfire, sigil),
    "泯灭剑豪": (DUSK, sorcerer, cowl, gear.straw_hat, cloak, arms.greatsword, aura),
    "变异结合体": (FLESH, brute, orc_head, gear.ram_horns, grafts, tentacles, aura),
    "寄生史莱姆": (CORAL._replace(garb="#d860a8"), slime, mutant_face, tentacles, aura),
    "深海泰坦": (DEEP, golem, stone_head, gear.ice_crest, arms.trident, bubbles),
    "深海鲛姬": (CORAL, merfolk, maiden_head, gear.long_hair, gear.tiara, arms.staff, bubbles),
    "水魔怪": (SEA, billow, bubbles),
    "云魔": (STORM, storm_cloud, aura),
    "海妖之眼": (SEA, great_eye, tentacles, bubbles),
    "鲛魔亲卫": (SEA, merfolk, shark_head, pauldrons, arms.trident, arms.shield, bubbles),
    "怨念鲛魔": (DROWNED, merfolk, shark_head, arms.scythe, arms.spellfire, aura),
    "深海守护者": (DEEP, kraken, gear.crown, tentacles, sigil),
    "不灭恶魔凯斯": (FIEND._replace(trim=GOLD, light="#ff9a4a"), brute, demon_head, gear.great_horns, great_wings,
               war_plate, arms.greatsword, sigil),
    "腐败史莱姆": (ROT, slime, angry_face, gear.toadstools, bubbles),
    "腐败之灵": (ROT, wraith, cowl, arms.spellfire, bubbles),
    "破败蛇精": (ROT, serpent, cobra_head, gear.nub_horns, arms.scythe, aura),
    "冰原守卫": (ICE, golem, stone_head, crystals, frost),
    "炼狱守卫": (LAVA, knight, great_helm, gear.great_horns, pauldrons, arms.trident, arms.shield, blaze),
    "熔岩鲛魔": (MAGMA, merfolk, shark_head, arms.spear, arms.spellfire, blaze),
    "猩红小子": (CRIMSON, warrior, demon_head, gear.nub_horns, tail, arms.trident, aura),
    "猩红之眼": (CRIMSON, great_eye, gear.fire_crest, great_wings, aura),
    "猩红魔君": (CRIMSON, sorcerer, demon_head, gear.ram_horns, cloak, arms.staff, arms.spellfire, sigil),
    "猩红领主": (BLOOD, knight, great_helm, gear.crown, pauldrons, cloak, arms.greatsword, sigil),
    "猩红史莱姆": (CRIMSON, slime, angry_face, gear.great_horns, gear.crown, aura),
    "猩红恶灵": (BLOOD, wraith, skull, gear.fire_crest, arms.scythe, aura),
    "猩红魔女": (BLOOD, sorcerer, maiden_head, gear.long_hair, gear.witch_hat, arms.staff, sigil),
    "腐化守卫": (ROT, knight, great_helm, gear.toadstools, tentacles, arms.axe, arms.shield, aura),
    "猩红守卫": (GORE, knight, great_helm, gear.plume, pauldrons, arms.spear, arms.shield, aura),
    "猩红鲛魔": (CRIMSON, merfolk, shark_head, pauldrons, arms.trident, aura),
    "猩红大只佬": (CRIMSON, brute, orc_head, fang_necklace, arms.club, aura),
    "喋血魔眼": (GORE, great_eye, gear.great_horns, tentacles, sigil),
    "猩红暴君": (TYRANT, brute, great_helm, gear.ram_horns, gear.crown, war_plate, cloak, arms.axe, sigil),
    "猩红恶魔": (CRIMSON, brute, demon_head, gear.great_horns, gear.fire_crest, great_wings, arms.trident, sigil),
}

TOWERS = {
    "冰霜骷髅": (ICE, skeleton, skull, gear.ice_crest, arms.staff, frost),
    "腐化兽人战士": (SWAMP, brute, orc_head, gear.helmet, arms.axe),
    "腐化石像鬼": (ROT, warrior, demon_head, gear.ram_horns, wings, tail, bubbles),
    "火焰骷髅": (FIRE, skeleton, skull, gear.fire_crest, arms.sabre, arms.spellfire),
    "魔化武装骷髅": (SHADOW, knight, skull, gear.great_horns, pauldrons, arms.greatsword, arms.shield),
    "魔化史莱姆": (FIEND, slime, angry_face, gear.nub_horns, wings),
    "沼泽魔君": (SWAMP, ooze, gear.antlers, gear.crown, arms.staff, aura),
}

DUNGEONS = {
    "绿地野猪战士": (GROVE, warrior, boar_head, gear.sprout, arms.club, arms.buckler),
    "绿地蝠魔": (FOREST, warrior, bat_head, gear.sprout, great_wings, arms.spellfire),
    "绿地魔像": (MOSS, golem, stone_head, gear.sprout),
    "绿魔": (GREEN, warrior, demon_head, gear.nub_horns, tail, arms.sabre),
    "绿地蛇精": (FOREST._replace(garb="#2c9c88"), serpent, maiden_head, gear.long_hair, gear.sprout, arms.staff),
    "绿地守护者": (MOSS, knight, great_helm, gear.antlers, pauldrons, arms.spear, arms.shield),
    "绿地酋长": (FOREST, brute, orc_head, gear.feathers, fang_necklace, arms.spear),
    "树魔": (FOREST, treant),
    "绿地流浪者": (GROVE, wraith, cowl, gear.straw_hat, arms.bow),
    "绿地之主": (GROVE, sorcerer, cowl, gear.antlers, gear.tiara, great_wings, arms.staff, sigil),
    "噬金兽": (GILT, quadruped, glutton_head, gear.mane, hoard, aura),
}

WORLD_BOSSES = {
    "深渊伯爵(分身)": (PHANTOM, wraith, demon_head, gear.great_horns, wings, arms.scythe, aura),
    "深渊伯爵": (ABYSS, sorcerer, demon_head, gear.great_horns, gear.crown, great_wings, cloak, pauldrons,
             arms.scythe, arms.spellfire, sigil),
}


def sprites():
    """Every opponent's picture."""
    recipes = FIELD | EXPEDITION | TOWERS | DUNGEONS | WORLD_BOSSES
    drawings = {name: assemble(*recipe) for name, recipe in recipes.items()}
    drawings["镜像玩家"] = hero.reflection()
    return {f"怪物/{name}": staged(drawing) for name, drawing in drawings.items()}
