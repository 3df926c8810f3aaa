/*
 * Reads and resets the daily tries and claims, and words the day's status for a boss. The status
 * asks `isDue` rather than `fires`, so showing it changes neither the counters nor the dates.
 */
#include "worldboss/siege_day.h"

#include "platform/text.h"
#include "state/player_manager.h"
#include "worldboss/bosses.h"
#include "worldboss/event_calendar.h"

namespace morvane {
namespace {

std::string_view statusBeforeTry(DateTime now) {
    if (!isEventOn(now)) return now < eventStart() ? "活动尚未开始" : "活动已结束";
    return isTryTime(now) ? "<color=#C4FF00>今日可挑战</color>" : "今日挑战已截止";
}

std::string statusAfterTry(DateTime now, bool claimed, std::string_view noRoom) {
    if (claimed) return "今日奖励已领取";
    if (!isBoardTime(now)) return "已挑战，20:00后领奖";
    // A claim that the backpack would refuse is not yet to be had: the card says what it waits for.
    return noRoom.empty() ? "<color=#C4FF00>奖励可领取</color>" : formatted("奖励待领取，{0}", noRoom);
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
    // Once stamped, the record's date is no longer earlier than `today`, so a second call on the
    // same day returns false.
    if (!isDue(today, prefs)) return false;
    player().worldData.*inRecord = today;
    prefs.stageDate(key, today);
    return true;
}

std::string dayStatus(int boss, DateTime now, DateTime today, MaskedPrefs& prefs, std::string_view noRoom) {
    // A count left from yesterday does not hide today's try: with the reset due, it reads as no
    // try yet.
    if (triesToday(boss) < 1 || triesReset.isDue(today, prefs)) return std::string(statusBeforeTry(now));
    // In the same way, an old claim flag counts only while its own reset is not due.
    return statusAfterTry(now, claimedToday(boss) && !claimsReset.isDue(today, prefs), noRoom);
}

} // namespace morvane
