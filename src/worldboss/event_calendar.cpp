/*
 * Turns the two configured moments into dates and compares a given time with them, or with 20:00
 * and midnight of its own day.
 */
#include "worldboss/event_calendar.h"

#include "platform/settings.h"

#include <algorithm>

namespace morvane {
namespace {

/// Nothing for a date that does not exist, which keeps the event closed.
std::optional<DateTime> momentOf(std::string_view setting) {
    std::string text(setting);
    std::ranges::replace(text, ' ', 'T');
    return DateTime::parse(text);
}

DateTime evening(DateTime now) {
    return now.date().plusHours(20);
}

} // namespace

DateTime eventStart() {
    // A start that cannot be read falls back to a date far ahead, so the event has not begun.
    return momentOf(settings::worldBossStart).value_or(DateTime(9999, 12, 31));
}

DateTime eventEnd() {
    return momentOf(settings::worldBossEnd).value_or(DateTime());
}

bool isEventOn(DateTime now) {
    return now >= eventStart() && now <= eventEnd();
}

bool isTryTime(DateTime now) {
    return now > now.date() && now < evening(now);
}

bool isBoardTime(DateTime now) {
    return now > evening(now);
}

bool isClaimTime(DateTime now) {
    // The last second of the day is left out: claims end just before 23:59:59.
    return isBoardTime(now) && now < now.date().plusDays(1).plusSeconds(-1);
}

} // namespace morvane
