#include "growth/li_xian.h"

#include "attributes/world_player_init.h"
#include "growth/experience.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr Long longestPaidAbsence = 86400;
constexpr Long secondsPerFight = 100;
constexpr Long mostPendingFights = 864;

Long payExperience(Long seconds) {
    const Long ticks = std::min(seconds, longestPaidAbsence) / tickSeconds;
    const Long earned = WorldPlayerInit::single->playerAllAttribute().getExp * ticks;
    player().playerData.Exp = heldPlus(player().playerData.Exp, earned);
    return earned;
}

void payFights(Long seconds) {
    const Long pending = player().liXianFightCnt + std::min(seconds, longestPaidAbsence) / secondsPerFight;
    player().liXianFightCnt = static_cast<int>(std::min(pending, mostPendingFights));
}

} // namespace

void LiXian::expose(Exposer& ui) {
    ui.view("liXianGo", liXianGo);
    ui.widget("shiChangText", shiChangText);
    ui.widget("xingLiText", xingLiText);
    ui.widget("liXianFightCntText", liXianFightCntText);
}

void LiXian::liXianShouYi() {
    const Long seconds = claimAbsence();
    if (seconds < tickSeconds) return;
    liXianGo.show();
    shiChangText.set(formatted("离线时长:{0}时{1}分{2}秒", seconds / 3600, seconds / 60 % 60, seconds % 60));
    xingLiText.set(formatted("获得星力:{0}点", payExperience(seconds)));
    payFights(seconds);
    liXianFightCntText.set(formatted("离线战斗次数:{0}/{1}", player().liXianFightCnt, mostPendingFights));
}

void LiXian::liXianShouYiQiePing() {
    const Long seconds = claimAbsence();
    if (seconds >= tickSeconds) payExperience(seconds);
}

// Paying does not save, so a second absence can find the same save, and then starts where the first ended.
// Both ends are on the steady count, which summer time does not move and a clock set back does not take
// back: the hours that such a clock repeats are paid once, and only as they really pass.
Long LiXian::claimAbsence() {
    const DateTime lastSave = PlayerSaveProgress::single->lastSaved();
    const DateTime start = lastSave == paidSave_ ? std::max(lastSave, paidUntil_) : lastSave;
    const DateTime now = engine().steadyTime.now();
    paidSave_ = lastSave;
    paidUntil_ = std::max(start, now);
    return truncated(now.secondsSince(start));
}

} // namespace morvane
