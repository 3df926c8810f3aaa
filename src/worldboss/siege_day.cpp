#include "worldboss/siege_day.h"

#include "state/player_manager.h"
#include "worldboss/bosses.h"
#include "worldboss/event_calendar.h"

namespace morvane {
namespace {

std::string_view statusBeforeTry(DateTime now) {
    if (!isEventOn(now)) return now < eventStart() ? "活动尚未开始" : "活动已结束";
    return isTryTime(now) ? "<color=#C4FF00>今日可挑战</color>" : "今日挑战已截止";
}

std::string_view statusAfterTry(DateTime now, bool claimed) {
    if (claimed) return "今日奖励已领取";
    return isBoardTime(now) ? "<color=#C4FF00>奖励可领取</color>" : "已挑战，20:00后领奖";
}

} // namespace

MaskedInt& triesToday(int boss) {
    return player().worldData.*worldBossInfo(boss).triesToday;
}

MaskedBool& claimedToday(int boss) {
    return player().worldData.*worldBossInfo(boss).claimedToday;
}

bool DailyReset::isDue(DateTime today, MaskedPrefs& prefs) const {
    return isLaterDay(player().worldData.*inRecord, today) && isLaterDay(prefs.getDate(key), today);
}

bool DailyReset::fires(DateTime today, MaskedPrefs& prefs) const {
    if (!isDue(today, prefs)) return false;
    player().worldData.*inRecord = today;
    prefs.stageDate(key, today);
    return true;
}

std::string_view dayStatus(int boss, DateTime now, DateTime today, MaskedPrefs& prefs) {
    if (triesToday(boss) < 1 || triesReset.isDue(today, prefs)) return statusBeforeTry(now);
    return statusAfterTry(now, claimedToday(boss) && !claimsReset.isDue(today, prefs));
}

} // namespace morvane
