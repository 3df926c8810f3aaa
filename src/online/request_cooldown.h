// How often the device may ask the backend for something. The last time is kept in the preferences, so
// another save does not reset it.
#pragma once

#include "platform/masked_prefs.h"

namespace morvane {

struct RequestCooldown {
    std::string_view key;
    int hours;

    bool over(const MaskedPrefs& prefs, DateTime now) const {
        return now.plusHours(-hours) > prefs.getDate(key);
    }
    void restart(MaskedPrefs& prefs, DateTime from) const { prefs.setDate(key, from); }
};

} // namespace morvane
