"""The catalogue of materials, currencies and supplies."""

from ..icons import motifs
from ..icons.frame import icon
from ..icons.inks import BLUE, VIOLET, YELLOW
from ..svg import sparkle
from . import herbs, minerals, supplies

GOODS = {
    "材料/星陨花": herbs.star_flower,
    "材料/水幽藤": herbs.water_vine,
    "材料/琉璃草": herbs.glass_grass,
    "材料/荆棘果实": herbs.thorn_fruit,
    "材料/铁矿原石": minerals.iron_ore,
    "材料/锻造水晶": minerals.forge_crystal,
    "材料/陨铁原石": minerals.meteor_ore,
    "材料/强者之征": supplies.champion_token,
    "材料/魔物之血": supplies.monster_blood,
    "材料/圣泉之水": supplies.holy_water,
    "材料/装备重铸锤": supplies.recast_hammer,
    "货币/星石": minerals.star_stone,
    "货币/星晶": minerals.star_crystal,
    "货币/道石": minerals.way_stone,
    "货币/镇魂石": minerals.soul_stone,
    "货币/镇魂石碎片": minerals.soul_shard,
    "货币/星神碎片": minerals.star_god_shard,
    "货币/无尽碎片": minerals.endless_shard,
    "货币/星力": minerals.star_power,
    "货币/广告卡": supplies.advert_card,
    "秘药/振奋药水": supplies.tonic,
    "通行证/藏宝通行证(普通)": lambda: supplies.ticket(BLUE, motifs.chest()),
    "通行证/藏宝通行证(困难)": lambda: supplies.ticket(VIOLET, motifs.chest()) + sparkle(50, 12, 9, YELLOW),
    "宠物蛋/神秘宠物蛋": supplies.mystery_egg,
    "宠物/宠物道具/普通宠物饲料": supplies.plain_feed,
    "宠物/宠物道具/高级宠物饲料": supplies.fine_feed,
}


def sprites():
    """Every material, currency and supply, by resource path."""
    return {resource: icon(draw()) for resource, draw in GOODS.items()}
