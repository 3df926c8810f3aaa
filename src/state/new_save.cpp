/*
 * Builds the starting record on top of the defaults, so whatever is not set here keeps its blank
 * value, `saveCount` at 0 included.
 */
#include "state/new_save.h"

namespace morvane {
namespace {

Data::PlayerData startingStats() {
    Data::PlayerData stats;
    stats.jingJie = 1;
    stats.getExp = 10;
    stats.Attack = 30;
    stats.Def = 5;
    // Both are set together, so that the character starts at full health.
    stats.maxHP = stats.HP = 2000;
    stats.suDuJiShu = stats.baoJiJiShu = stats.shanBiJiShu = 10;
    stats.shiJianXi = stats.kongJianXi = stats.guangMingXi = stats.heiAnXi = stats.leiXi = 1;
    return stats;
}

} // namespace

Data::PlayerSaveData newSave(DateTime now) {
    Data::PlayerSaveData save;
    save.name = defaultPlayerName;
    save.saoDangLimitCnt = 5;
    save.vipType = "1";
    save.playerData = startingStats();
    save.wenDaoData.ZhiJie = "入门术士";
    // The lists get their full length here, filled with default entries.
    save.shenYou.zhengFu.resize(conquestFlagCount);
    save.chiDanData.resize(20);
    save.beiDongShuFaLv.resize(10);
    save.chongWu.chuShiBB = true;
    // Creation and last save start at the same moment, so no absence lies between them.
    save.createTimeFix = save.logoutTime = now;
    return save;
}

} // namespace morvane
