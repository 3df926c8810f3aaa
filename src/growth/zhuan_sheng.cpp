/*
 * Runs rebirth and meditation on one panel. refreshZhuanShengPanel works out the allowance, the
 * preview and the reasons against a rebirth; askRebirth goes by what that refresh left on screen,
 * while zhuanSheng tests the record again before it acts. Meditation takes two taps: choice keeps
 * the number of the stat, and minXiang combines it with the tier tapped next, takes the soul
 * stones and adds the bonus.
 */
#include "growth/zhuan_sheng.h"

#include "attributes/blessing_note.h"
#include "attributes/world_player_init.h"
#include "growth/meditation.h"
#include "growth/rebirth.h"
#include "platform/text.h"
#include "rules/tables.h"
#include "state/lv_limit_controller.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

std::string meditationCount() {
    const Data::ZhuanShengData& record = player().zhuanSheng;
    return formatted("冥想次数:{0}/{1}", record.minXiangCnt, record.minXiangLimitCnt);
}

Row choiceRow(const MeditationStat& choice) {
    const StatInfo& stat = infoOf(choice.stat);
    return {.title = std::string(stat.name),
            .sprite = std::string(stat.sprite),
            .argument = numberOf(meditationStats, choice)};
}

// The percentage depends on both stat and tier, the price on the tier alone. The tier's number
// also goes out as the row's argument, and comes back to minXiang.
Row tierRow(const MeditationStat& stat, const MeditationTier& tier) {
    const int number = numberOf(meditationTiers, tier);
    return {.title = formatted("{0}(+{1}%)", tier.name, nth(stat.percentByTier, number)),
            .detail = formatted("镇魂石 {0}", tier.soulStones),
            .argument = number};
}

// Sets each stat's present total beside the value that a rebirth would carry over. Nothing is
// changed by working it out.
std::vector<Row> rebirthPreview() {
    const Data::PlayerData totals = WorldPlayerInit::single->playerAllAttribute();
    return rowsOf(statTable, [&](const StatInfo& stat) {
        return Row{.title = stat.line(totals.*stat.field),
                   .detail = stat.line(carriedValue(stat, player().playerData, totals)),
                   .sprite = std::string(stat.sprite)};
    });
}

} // namespace

void ZhuanSheng::expose(Exposer& ui) {
    ui.view("zhuanShengGo", zhuanShengGo);
    ui.widget("carriedStats", carriedStats_);
    ui.widget("blessingNote", blessingNote_);
    ui.widget("requirement", requirement_);
    ui.widget("lock", lock_);
    ui.widget("rebirthRefused", rebirthRefused_);
    ui.widget("meditationStats", meditationStats_);
    ui.widget("jiaChengChoiceGo", jiaChengChoiceGo);
    ui.widget("minXiangImgGo", minXiangImgGo);
    ui.widget("mxAddText", mxAddText);
    ui.widget("mxCntText", mxCntText);
    ui.widget("mxCntText2", mxCntText2);
    ui.widget("zhenHunShiText", zhenHunShiText);
    ui.widget("dangQianXuanZeText", dangQianXuanZeText);
    ui.widget("mxLeiXingText", mxLeiXingText);
    ui.handler("refreshZhuanShengPanel", [this] { refreshZhuanShengPanel(); });
    ui.handler("askRebirth", [this] { askRebirth(); });
    ui.handler("zhuanSheng", [this] { zhuanSheng(); });
    ui.handler("choice", [this](int stat) { choice(stat); });
    ui.handler("cancelChoice", [this] { showTierView(false); });
    ui.handler("minXiang", [this](int tier) { minXiang(tier); });
}

void ZhuanSheng::start() {
    // The choices come from a fixed table and show no levels, so filling them once is enough.
    meditationStats_.set(rowsOf(meditationStats, choiceRow));
}

void ZhuanSheng::refreshZhuanShengPanel() {
    refreshMinXiang();
    carriedStats_.set(rebirthPreview());
    showBlessingNote(blessingNote_, today());
    const Long level = rebirthLevel(player());
    // The count is of rebirths already made, so after 2 of them the text speaks of the third.
    requirement_.set(formatted("第{0}次转生需要境界{1}级", player().zhuanSheng.zhuanShengCnt + 1, level));
    lock_.show(player().playerData.jingJie < level, levelCaption(level));
    // Needs the lock set just above. While the lock is up the refusal is left blank, which is what
    // lets askRebirth open the question.
    rebirthRefused_.show(lock_.visible() ? "" : rebirthRefusal(player()));
}

// While only the realm falls short the question still opens, to say on its locked button what opens it.
void ZhuanSheng::askRebirth() {
    if (rebirthRefused_.visible()) return Float(rebirthRefused_.text());
    zhuanShengGo.show();
}

void ZhuanSheng::zhuanSheng() {
    // Checked anew because the question can be open while the realm still falls short, and because
    // askRebirth looked at the widget and not at the record.
    if (const std::string_view refusal = rebirthRefusal(player()); !refusal.empty()) return Float(refusal);
    // The totals are worked out before beReborn runs, so they are those of the character as it
    // was.
    beReborn(player(), WorldPlayerInit::single->playerAllAttribute(), now());
    saveGame();
    Float("转生成功!");
    zhuanShengGo.hide();
}

void ZhuanSheng::choice(int statNumber) {
    zhenHunShiText.set(formatted("镇魂石:{0}", player().money.zhenHunShi));
    mxCntText.set(meditationCount());
    showTierView(true);
    // An unknown number leaves the earlier choice and its tiers in place.
    if (const MeditationStat* stat = entryNumbered(meditationStats, statNumber)) {
        curChoice = statNumber;
        showTiers(*stat);
    }
}

// The purchase is left to the next save.
void ZhuanSheng::minXiang(int tierNumber) {
    Data::ZhuanShengData& record = player().zhuanSheng;
    if (record.minXiangCnt >= record.minXiangLimitCnt) return Float("已达最大冥想上限");
    const MeditationStat* stat = entryNumbered(meditationStats, curChoice);
    const MeditationTier* tier = entryNumbered(meditationTiers, tierNumber);
    // Without a valid stat and tier nothing has been paid yet, so a redraw is all that happens.
    if (!stat || !tier) return refreshZhuanShengPanel();
    // Tested before the subtraction, so the stock cannot drop below zero; holding exactly the
    // price is enough.
    if (player().money.zhenHunShi < tier->soulStones) return Float("镇魂石不足");
    player().money.zhenHunShi -= tier->soulStones;
    ++record.minXiangCnt;
    // Bonuses add up in percentage points: a tier of 3 followed by one of 5 on the same stat
    // leaves 8. The number that picked the price also picks the percentage.
    stat->bonusIn(record) += nth(stat->percentByTier, tierNumber);
    Float("冥想完成");
    // Has to come before the refresh, which applies the tier view's current visibility again and
    // would otherwise keep it open.
    showTierView(false);
    refreshZhuanShengPanel();
}

// The stored allowance is set here and nowhere else.
void ZhuanSheng::refreshMinXiang() {
    Data::ZhuanShengData& record = player().zhuanSheng;
    // One meditation is allowed from the start and one more for each rebirth: after 2 rebirths the
    // limit is 3, and a count of 3 is refused.
    record.minXiangLimitCnt = record.zhuanShengCnt + 1;
    mxCntText2.set(meditationCount());
    mxAddText.set(
        formatted("攻击力+{0}%\n防御力+{1}%\n生命值+{2}%\n暴击基数+{3}%\n速度基数+{4}%\n闪避基数+{5}%",
                  record.gongJiLiAdd, record.fangYuLiAdd, record.shengMingAdd, record.baoJiJiShuAdd,
                  record.suDuJiShuAdd, record.shanBiJiShuAdd));
    showTierView(jiaChengChoiceGo.visible()); // Changing panels closes the view but leaves the picture out.
}

void ZhuanSheng::showTiers(const MeditationStat& stat) {
    dangQianXuanZeText.set(formatted("当前选择:{0}", infoOf(stat.stat).name));
    mxLeiXingText.set(
        rowsOf(meditationTiers, [&](const MeditationTier& tier) { return tierRow(stat, tier); }));
}

// Keeps the tier view and the picture opposite, so that exactly one of them is switched on by each
// call.
void ZhuanSheng::showTierView(bool shown) {
    jiaChengChoiceGo.setVisible(shown);
    minXiangImgGo.setVisible(!shown);
}

} // namespace morvane
