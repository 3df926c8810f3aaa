/*
 * Rewrites a save in place for a rebirth. beReborn raises the permanent counters, carries the
 * stats over and then lets each reset clear its own part of the save. It checks no condition
 * itself, so rebirthRefusal has to be asked first, and it leaves saving to the caller. Star
 * stones, star crystals and dao stones are not touched by any step.
 */
#include "growth/rebirth.h"

#include "attributes/bonuses.h"
#include "rules/ranks.h"

#include <algorithm>

namespace morvane {
namespace {

/// A reborn character starts where a first clear of this area leaves it.
constexpr int areasCleared = 10;

// Raising the rebirth count also moves rebirthLevel up by 20 for the next time.
void raiseCounters(Data::ZhuanShengData& counters) {
    ++counters.zhuanShengCnt;
    ++counters.zhuanShengChiDanExt;
    counters.zhuanShengFinallyExp += 0.2f;
    counters.zhuanShengTianFuExt += 12;
    counters.zhuanShengJingJieYaZhiExt += 10;
    ++counters.zhuanShengTeShuFuBenExt;
}

// The experience per tick is kept.
void resetRealm(Data::PlayerData& base) {
    base.jingJie = 1;
    base.Exp = 0;
    base.mingWang = 0;
    base.xingYunZhi = 0;
    base.mingWangAttackAdd = 0;
    base.xingYunZhiBaoLvAdd = 0;
    base.eWaiBaoJiShangHai = 0;
}

// The paths restart at 0, one below those of a new game.
void resetStudies(Data::PlayerSaveData& save) {
    for (const ElementInfo& element : elementTable) save.playerData.*element.pathLevel = 0;
    save.wenDaoData.ZhiJie = rankLadder.front().name;
    save.wenDaoData.shuFaJiaCheng = 0;
    std::ranges::fill(save.beiDongShuFaLv, Data::BeiDongShuFaLvData{});
    std::ranges::fill(save.chiDanData, Data::ChiDanData{});
    for (const MeditationBonus& bonus : meditationBonuses) save.zhuanSheng.*bonus.percent = 0;
    save.zhuanSheng.minXiangCnt = 0;
}

// A running sweep and uncollected offline fights are lost.
void resetWorld(Data::PlayerSaveData& save) {
    save.worldData.maxMapRecord = 2;
    // The first area not yet conquered, 11, is the furthest one open.
    save.worldData.maxAreaRecord = areasCleared + 1;
    int area = 0;
    // The list starts with area 1, hence the increment before the comparison: entries 1 to 10
    // become true and the rest false.
    for (MaskedBool& conquered : save.shenYou.zhengFu) conquered = ++area <= areasCleared;
    save.shenYou.shenYouing = false;
    save.liXianFightCnt = 0;
}

void refillDailyLimits(Data::PlayerSaveData& save, DateTime now) {
    save.saoDangCnt = 0;
    // The refresh times move to now along with the emptied counters, so the refill counts as made
    // at the rebirth.
    save.saoDangRefreshTime = now;
    save.shangDian = {};
    save.shopRefreshTime = now;
    save.moTa = {};
}

void takeBelongings(Data::PlayerSaveData& save) {
    save.money.zhenHunShiSuiPian = 0;
    save.money.zhenHunShi = 0;
    save.money.wuJinSuiPian = 0;
    save.caiLiao = {};
    for (auto* items : {&save.zhuangBeiLan, &save.zhuangBeiLan2, &save.zhuangBeiLan3, &save.beiBaoLan})
        items->clear();
}

} // namespace

Long carriedValue(const StatInfo& stat, const Data::PlayerData& base, const Data::PlayerData& totals) {
    // A base of 1000 with a total of 5000 becomes 2500; with a total of 1600 half would be 800, so
    // the base stays 1000.
    return std::max<Long>(base.*stat.field, scaled(totals.*stat.field, 0.5f));
}

Long rebirthLevel(const Data::PlayerSaveData& save) {
    // Level 80 for the first rebirth, 100 for the second, 120 for the third.
    return 80 + 20 * save.zhuanSheng.zhuanShengCnt;
}

// Yesterday's blessing counts too, until the tower panel is opened and clears it.
std::string_view rebirthRefusal(const Data::PlayerSaveData& save) {
    if (save.moTa.ciFuBuff != 0) return "拥有星界赐福无法进行转生";
    if (save.playerData.jingJie < rebirthLevel(save)) return "境界不足无法转生";
    return {};
}

void beReborn(Data::PlayerSaveData& save, const Data::PlayerData& totals, DateTime now) {
    raiseCounters(save.zhuanSheng);
    for (const StatInfo& stat : statTable)
        save.playerData.*stat.field = carriedValue(stat, save.playerData, totals);
    // The resets follow the carried stats, so a field that both should touch ends at its reset
    // value.
    resetRealm(save.playerData);
    resetStudies(save);
    resetWorld(save);
    refillDailyLimits(save, now);
    takeBelongings(save);
}

} // namespace morvane
