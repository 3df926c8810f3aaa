// The platform services, as a component reaches them:
//
//     const User user = co_await services().accounts.signedInUser();
//     const Query mine = Query("Ban").whereEqual("userId", user.objectId);
//     const BackendRows rows = co_await services().backend.find(mine);
#pragma once

#include "platform/services/accounts.h"
#include "platform/services/announcements.h"
#include "platform/services/backend.h"
#include "platform/services/play_time_limits.h"
#include "platform/services/rewarded_ads.h"
#include "platform/services/service_error.h"
#include "platform/services/web.h"

namespace morvane {

struct Services {
    Accounts& accounts;
    PlayTimeLimits& playTime;
    Announcements& announcements;
    Backend& backend;
    Web& web;
    RewardedAds& ads;
};

} // namespace morvane
