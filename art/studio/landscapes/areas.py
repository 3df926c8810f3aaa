"""The catalogue of fight backdrops: each place's mood, then its layers from back to front."""

from . import buildings, growths, moods, skies, terrain
from .stage import FAR, MID, NEAR, flanks, landscape, one, row

ORIGINS = {
    "起源-前线外围": (
        moods.DAWN, skies.sun(250, 78, 22), skies.clouds, terrain.mountains, terrain.ground, terrain.road,
        terrain.grass, row(buildings.palisade, 5, 0.7, MID), one(buildings.tent, 140, 0.8, 0.8),
        one(buildings.banner, 300, 0.8, 0.8), flanks(buildings.watchtower, 1.3),
    ),
    "起源-宁静之森": (
        moods.GLADE, terrain.hills, row(growths.pine, 12, 0.9), terrain.ground, skies.mist,
        row(growths.oak, 5, 1.1, MID), terrain.road, terrain.grass, skies.sunbeams, flanks(growths.oak, 1.9),
        skies.motes,
    ),
    "起源-古城遗迹": (
        moods.SANDSTONE, skies.sun(330, 80, 20), skies.clouds, terrain.hills, terrain.ground, terrain.paving,
        row(buildings.column, 7), one(buildings.ruined_arch, 225, 1.1), flanks(buildings.column, 1.5),
        terrain.grass,
    ),
    "起源-失落之城": (
        moods.MOONLIT, skies.stars, skies.moon(320), terrain.mountains, row(buildings.pagoda, 5, 0.85),
        terrain.ground, one(buildings.rampart, 225), skies.mist, terrain.paving, flanks(buildings.column),
    ),
    "起源-失落之境": (
        moods.DREAM, skies.stars, skies.aurora, terrain.hills, row(growths.floating_isle, 4, 1.1),
        terrain.ground, one(growths.floating_isle, 230, 1.5), terrain.grass, flanks(growths.crystals),
        skies.motes,
    ),
    "起源-失魂平原": (
        moods.GHOSTLY, skies.moon(110), skies.clouds, terrain.hills, terrain.ground,
        row(buildings.graves, 6, 0.6, MID), skies.mist, terrain.grass, row(growths.wisp, 6, 1.2, MID),
        one(growths.dead_tree, 410, 1.3, NEAR),
    ),
    "起源-低语之森": (
        moods.WITCHING, row(growths.dead_tree, 8, 1.3), terrain.ground, skies.mist,
        row(growths.haunted_tree, 4, 1.15, MID), terrain.canopy, terrain.grass,
        flanks(growths.toadstool, 0.7), skies.motes,
    ),
    "起源-无妄之地": (
        moods.ASHEN, skies.overcast, skies.lightning(320), terrain.mountains, terrain.ground, terrain.cracks,
        row(buildings.obelisk, 5, 0.8, MID), flanks(growths.crag, 1.2),
    ),
    "起源-血色沼泽": (
        moods.BLOODIED, skies.moon(240, 70, 26), terrain.hills, terrain.ground,
        row(growths.dead_tree, 6, 0.85, 0.5), terrain.pools, skies.mist, row(growths.reeds, 5, 0.8, 0.9),
    ),
    "起源-血色之巢": (
        moods.BLOODIED, row(growths.crag, 7, 0.9), terrain.ground, one(growths.hive, 225, 1.1),
        terrain.cave_roof, terrain.lava, flanks(growths.egg, 0.9), skies.motes,
    ),
}

JOURNEY = {
    "新的征程-旧城区": (
        moods.LAMPLIT, skies.stars, skies.moon(130, 42, 15), one(buildings.pagoda, 260, 1.1, FAR),
        row(buildings.house, 8, 0.8), terrain.ground, terrain.paving, row(buildings.house, 4, 1, MID),
        flanks(buildings.house, 1.7),
    ),
    "新的征程-废土": (
        moods.SMOG, skies.sun(150, 75, 22), skies.clouds, row(buildings.column, 8, 0.7), terrain.ground,
        terrain.cracks, one(buildings.ruined_arch, 320, 0.7), one(growths.skull, 205, 0.5, 0.85), skies.mist,
        flanks(growths.dead_tree),
    ),
    "新的征程-荒芜平原": (
        moods.DUST, skies.sun(225, 125, 36), skies.clouds, skies.birds, flanks(growths.mesa, 0.8, FAR, 95),
        terrain.ground, terrain.cracks, terrain.grass, one(growths.dead_tree, 50, 1.1, NEAR),
    ),
    "新的征程-炙热恶地": (
        moods.SCORCHED, skies.clouds, terrain.hills, one(growths.volcano, 235, 1.2, MID), terrain.ground,
        terrain.lava, flanks(growths.crag, 1.1), skies.motes,
    ),
    "新的征程-北境荒原": (
        moods.ARCTIC, skies.stars, skies.aurora, terrain.mountains, terrain.ground,
        row(growths.pine, 8, 0.5, MID), flanks(growths.pine, 1.3), skies.snow,
    ),
    "新的征程-腐臭之地": (
        moods.PUTRID, skies.clouds, terrain.hills, terrain.ground, row(growths.toadstool, 6, 0.7, 0.45),
        terrain.pools, one(growths.ribs, 235, 0.8), skies.mist, flanks(growths.toadstool, 1.4), skies.motes,
    ),
    "新的征程-殒命峡谷": (
        moods.ASHEN, skies.moon(225, 55, 16), skies.birds, terrain.ground, terrain.canyon, terrain.road,
        one(growths.ribs, 225, 0.6, 0.75), flanks(growths.skull, 0.6),
    ),
    "新的征程-峡谷腹地": (
        moods.DUST, skies.sun(225, 122, 14), one(growths.sea_arch, 225, 1.15, FAR), terrain.ground,
        terrain.canyon, terrain.cracks, skies.sunbeams,
    ),
    "新的征程-孵化地外围": (
        moods.BROOD, skies.stars, skies.moon(100, 45, 15), terrain.mountains,
        one(growths.hive, 290, 0.75, 0.45), terrain.ground, terrain.road, row(growths.egg, 4, 0.4, MID),
        flanks(growths.bramble, 1.4),
    ),
    "新的征程-魔物孵化地": (
        moods.BROOD, terrain.ground, one(growths.hive, 225, 1.2, 0.5), terrain.cave_roof, terrain.pools,
        row(growths.egg, 7, 0.6, 0.75), flanks(growths.egg, 1.3), skies.motes,
    ),
}

STORM_AT_SEA = {
    "海上风暴-废弃海港": (
        moods.HARBOUR, skies.clouds, skies.birds, terrain.sea, one(buildings.lighthouse, 340, 1.15),
        one(buildings.wreck, 170, 0.9), skies.mist, terrain.deck, one(buildings.house, 10, 1.4, NEAR),
    ),
    "海上风暴-海口": (
        moods.TIDE, skies.sun(225, 118, 24), skies.clouds, skies.birds, terrain.sea,
        one(buildings.junk, 280, 0.6), flanks(growths.mesa, 1.6, MID), terrain.shore,
    ),
    "海上风暴-诡静海域": (
        moods.BECALMED, skies.stars, skies.moon(225, 62, 32), terrain.sea,
        one(buildings.junk, 130, 0.55, FAR), skies.mist, row(growths.wisp, 3, 0.8), terrain.deck,
    ),
    "海上风暴-殒命海岸线": (
        moods.HARBOUR, skies.overcast, terrain.sea, row(growths.crag, 5, 0.6, 0.5),
        one(buildings.wreck, 250, 1.2, 0.8), terrain.shore, one(growths.ribs, 40, 0.8, NEAR),
        one(growths.skull, 420, 0.5, NEAR),
    ),
    "海上风暴-不祥征兆": (
        moods.OMEN, skies.eclipse(225), skies.clouds, skies.birds, terrain.sea,
        row(growths.crag, 3, 0.35, MID), terrain.deck,
    ),
    "海上风暴-海龙卷": (
        moods.TEMPEST, skies.overcast, terrain.sea, one(growths.waterspout, 375, 0.95, 0.5),
        one(growths.waterspout, 215, 1.55, NEAR), terrain.breakers, terrain.deck, skies.rain,
    ),
    "海上风暴-溟灭风暴": (
        moods.ABYSSAL, skies.overcast, skies.lightning(130), skies.lightning(330), terrain.sea,
        one(buildings.wreck, 235, 1.3, 0.9), terrain.breakers, terrain.deck, skies.rain,
    ),
    "海上风暴-海妖再临": (
        moods.DREAM, skies.stars, skies.moon(225, 78, 44), terrain.sea, row(growths.crag, 4, 0.4, 0.5),
        one(growths.siren, 225, 1.15, 0.85), terrain.shore, skies.motes,
    ),
    "海上风暴-海怪领域": (
        moods.BECALMED, skies.overcast, terrain.sea, one(growths.kraken, 225, 1.15, 0.85),
        flanks(growths.tentacle, 1.1, 0.75, 130), flanks(growths.tentacle, 1.7), terrain.breakers,
        terrain.deck,
    ),
    "海上风暴-溟灭海湾": (
        moods.ABYSSAL, skies.stars, skies.eclipse(225, 108, 17), terrain.sea,
        one(growths.sea_arch, 225, 1.45, 0.75), terrain.breakers, terrain.shore, flanks(growths.crag, 1.5),
    ),
}

CRIMSON_LANDS = {
    "猩红之地-虚无之地": (
        moods.GARNET, skies.stars, skies.eclipse(225, 70, 36), row(growths.floating_isle, 5, 1.1, 0.5),
        terrain.ground, skies.mist, terrain.cracks,
    ),
    "猩红之地-边城陌地": (
        moods.RUST, skies.sun(110, 85, 22), skies.clouds, terrain.mountains, terrain.ground,
        one(buildings.rampart, 225), terrain.road, flanks(buildings.banner, 1.3),
    ),
    "猩红之地-噩梦环响": (
        moods.WINE, skies.rings, terrain.hills, terrain.ground, terrain.sigil,
        flanks(buildings.obelisk, 0.8, MID, 120), flanks(buildings.obelisk, 1.4),
    ),
    "猩红之地-交界之地": (
        moods.OMEN, skies.stars, skies.rift, terrain.mountains, terrain.ground, terrain.chasm,
        flanks(buildings.column, 1.3),
    ),
    "猩红之地-猩红再临": (
        moods.CRIMSON, skies.moon(225, 88, 58), skies.clouds, skies.birds, terrain.mountains, terrain.ground,
        terrain.cracks, flanks(growths.dead_tree, 1.2),
    ),
    "猩红之地-猩红平原": (
        moods.CRIMSON, skies.sun(320, 100, 30), skies.clouds, terrain.hills, terrain.ground, terrain.grass,
        terrain.road, one(growths.oak, 90, 0.9), row(growths.reeds, 5, 0.5, 0.8),
    ),
    "猩红之地-苦痛沼泽": (
        moods.WINE, skies.clouds, terrain.hills, terrain.ground, row(growths.bramble, 6, 0.7, 0.5),
        terrain.pools, skies.mist, flanks(growths.dead_tree, 1.6), row(growths.reeds, 4, 0.8, 0.9),
    ),
    "猩红之地-哀痛之地": (
        moods.PALLOR, skies.overcast, terrain.hills, terrain.ground, row(buildings.graves, 8, 0.55, 0.5),
        one(buildings.obelisk, 225), row(growths.wisp, 3, 1, MID), flanks(buildings.graves, 1.3), skies.rain,
    ),
    "猩红之地-猩红孵化场": (
        moods.GARNET, row(growths.tentacle, 6, 0.9), terrain.ground, terrain.cave_roof, terrain.pools,
        one(growths.egg, 225, 1.7), row(growths.egg, 6, 0.65, 0.8), skies.motes,
    ),
    "猩红之地-猩红腹地": (
        moods.CRIMSON, skies.overcast, terrain.mountains, terrain.ground,
        flanks(growths.crystals, 0.8, MID, 165), one(growths.crystals, 225, 1.6, 0.75), terrain.lava,
        flanks(growths.crag, 1.3),
    ),
    "猩红之地-猩红蔓延": (
        moods.RUST, skies.clouds, row(buildings.house, 6, 0.7), one(buildings.pagoda, 230, 1, 0.45),
        terrain.ground, terrain.lava, row(growths.tentacle, 5, 0.8, MID), flanks(growths.bramble, 1.7),
    ),
    "猩红之地-侵蚀平原": (
        moods.PALLOR, skies.sun(120, 70, 16), skies.clouds, row(growths.mesa, 4, 0.6), terrain.ground,
        one(growths.sea_arch, 290, 0.7), terrain.cracks, terrain.pools, row(growths.crystals, 4, 0.45, 0.8),
    ),
    "猩红之地-汨罗之丘": (
        moods.WINE, skies.stars, skies.moon(330, 55, 24), terrain.sea, one(buildings.knoll, 190, 1.3, 0.6),
        one(buildings.junk, 345, 0.45, 0.5), skies.mist, terrain.shore, flanks(growths.reeds, 1.5),
        skies.motes,
    ),
    "猩红之地-猩红峡谷": (
        moods.CRIMSON, skies.sun(225, 105, 22), skies.birds, terrain.ground, terrain.canyon, terrain.road,
        terrain.cracks,
    ),
    "猩红之地-弥留之地": (
        moods.PALLOR, skies.eclipse(320, 60, 22), terrain.hills, terrain.ground,
        row(buildings.planted_sword, 8, 0.55, 0.5), skies.mist, row(growths.wisp, 4, 1.2, MID),
        flanks(buildings.planted_sword, 1.4), one(buildings.banner, 215, 0.8, 0.75),
    ),
    "猩红之地-险象环生": (
        moods.SCORCHED, skies.overcast, skies.lightning(250), one(growths.volcano, 110, 0.8, FAR),
        terrain.ground, row(growths.crag, 8, 0.7, MID), terrain.lava, flanks(growths.crag, 1.6),
    ),
    "猩红之地-猩红深渊": (
        moods.GARNET, terrain.ground, terrain.canyon, terrain.chasm, terrain.cave_roof, skies.motes,
    ),
    "猩红之地-猩红魔林": (
        moods.CRIMSON, skies.moon(225, 75, 24), row(growths.dead_tree, 7, 1.2), terrain.ground, skies.mist,
        row(growths.haunted_tree, 4, 1.1, 0.7), terrain.canopy, terrain.grass,
        flanks(growths.haunted_tree, 1.8),
    ),
    "猩红之地-猩红魔谷": (
        moods.WINE, skies.watching_eye, terrain.ground, terrain.canyon, terrain.lava,
        flanks(growths.skull, 0.8),
    ),
    "猩红之地-困兽之斗": (
        moods.RUST, skies.moon(225, 40, 20), skies.clouds, terrain.ground, one(buildings.arena, 225),
        terrain.sigil, flanks(buildings.cage, 1, NEAR, 70), flanks(buildings.brazier),
    ),
}

STRONGHOLDS = {
    "无尽陌路-恶魔领域": (
        moods.INFERNAL, skies.overcast, terrain.mountains, terrain.ground, terrain.road, terrain.lava,
        one(buildings.demon_gate, 225, 1.1, 0.75), flanks(growths.crag, 1.4), skies.motes,
    ),
    "欲望之塔": (
        moods.DESIRE, skies.stars, skies.moon(225, 72, 52), skies.clouds, terrain.hills, terrain.ground,
        terrain.paving, one(buildings.pagoda, 225, 1.4, 0.75), flanks(buildings.brazier, 1.1), skies.motes,
    ),
    "无尽之塔": (
        moods.ABYSSAL, skies.stars, terrain.mountains, terrain.ground,
        one(buildings.endless_tower, 225, 0.9, 0.7), skies.clouds, skies.mist, terrain.paving, terrain.sigil,
        flanks(buildings.obelisk, 1.3),
    ),
    "萦纡之森": (
        moods.GLADE, row(growths.oak, 7, 1.3), terrain.ground, skies.mist, row(growths.bramble, 6, 1.05, MID),
        terrain.road, terrain.grass, terrain.canopy, flanks(growths.bramble, 1.8),
        flanks(growths.toadstool, 0.45, NEAR, 62), skies.motes,
    ),
    "藏宝之地": (
        moods.GILDED, row(buildings.column, 7, 1.2), terrain.ground, terrain.paving,
        one(buildings.ruined_arch, 225, 1.3), terrain.cave_roof, one(buildings.hoard, 225, 1, 0.75),
        flanks(buildings.hoard, 0.7), skies.motes,
    ),
    "深渊伯爵领地": (
        moods.INFERNAL, skies.stars, skies.moon(225, 70, 56), skies.birds, terrain.mountains, terrain.ground,
        terrain.road, one(buildings.castle, 225, 1.1, 0.8), row(buildings.graves, 4, 0.5, 0.8), skies.mist,
        flanks(growths.dead_tree, 1.6),
    ),
}


def sprites():
    """Every fight backdrop, by resource path."""
    places = ORIGINS | JOURNEY | STORM_AT_SEA | CRIMSON_LANDS | STRONGHOLDS
    return {f"背景/区域/{name}": landscape(name, *recipe) for name, recipe in places.items()}
