"""Interface icons: navigation, feature entries, button glyphs and attributes."""

from . import emblems, glyphs, motifs
from .frame import icon

NAVIGATION = {
    "修炼": emblems.cultivator,
    "属性": emblems.helmet,
    "背包": emblems.satchel,
    "天赋": emblems.talent_tree,
    "世界": emblems.world_map,
    "魔塔": emblems.pagoda,
    "术法": emblems.open_spellbook,
}

ENTRIES = {
    "宠物": emblems.pet,
    "转生": emblems.rebirth,
    "世界Boss": emblems.demon_mask,
    "称号": emblems.crown,
    "设置": emblems.gear,
    "签到": emblems.calendar,
    "心法": emblems.yin_yang,
    "神游": emblems.dream_cloud,
    "合成": emblems.anvil,
    "炼丹": emblems.cauldron,
    "商店": emblems.stall,
    "排行榜": emblems.trophy,
    "副本": emblems.dungeon_gate,
    "帮助": emblems.question,
    "云存档": emblems.cloud_upload,
    "礼包": emblems.gift,
    "强化": emblems.enhance,
    "冥想": emblems.lotus,
    "赐福": emblems.blessing,
    "扫荡": emblems.crossed_swords,
    "广告": emblems.screen,
    "游戏": emblems.application,
}

GLYPHS = {"锁": glyphs.lock, "改名": glyphs.pencil, "星": glyphs.plain_star}

ATTRIBUTES = {
    "攻击": motifs.sword,
    "防御": motifs.shield,
    "生命": motifs.heart,
    "暴击": motifs.burst,
    "闪避": motifs.gust,
    "速度": motifs.wing,
    "真伤": motifs.piercing_sword,
    "真防": motifs.warded_shield,
    "名望": motifs.medal,
    "幸运": motifs.clover,
}


def sprites():
    """Every interface icon, by resource path."""
    drawn = {**NAVIGATION, **ENTRIES, **GLYPHS, **ATTRIBUTES}
    return {
        **{f"图标/{name}": icon(draw()) for name, draw in drawn.items()},
        **{f"图标/{name}": icon(glyphs.stroke(data)) for name, data in glyphs.STROKES.items()},
        "按钮图标/提示图标": icon(glyphs.hint()),
    }
