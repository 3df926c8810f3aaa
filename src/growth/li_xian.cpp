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
// The time since the save is what the machine's uptime says on the run that made it, and on the steady count
// after a restart: neither summer time nor a clock set back or forward moves it, so an hour is paid once,
// and only as it really passes.
Long LiXian::claimAbsence() {
    const Long save = player().saveCount;
    const double paid = save == paidSave_ ? paid_ : 0;
    const double since = PlayerSaveProgress::single->secondsSinceSave();
    paidSave_ = save;
    paid_ = std::max(paid, since);
    return truncated(since - paid);
}

} // namespace morvane
