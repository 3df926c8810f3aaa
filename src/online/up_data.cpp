#include "online/up_data.h"

#include "growth/xiu_lian.h"
#include "online/public_record.h"
#include "online/request_cooldown.h"
#include "platform/engine.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

constexpr RequestCooldown uploadCooldown{"upDate", 1};

} // namespace

void UpData::start() {
    launch(checkBan());
}

// The flag is all that a ban needs: the cultivation panel shows the notice and stops the clock.
Task<> UpData::checkBan() {
    const User user = co_await services().accounts.signedInUser();
    const Query own = Query("Ban").whereEqual("userId", user.objectId);
    const BackendRows bans = co_await services().backend.find(own);
    if (bans.empty()) co_return co_await checkVersion();
    player().ban = true;
    saveGame();
}

// Without a row to pass there is no upload either.
Task<> UpData::checkVersion() {
    const Query all("Version");
    const BackendRows minimums = co_await services().backend.find(all);
    if (minimums.empty()) co_return;
    log("版本检查");
    bool passed = false;
    for (const BackendRow& minimum : minimums) {
        if (player().version < minimum.integer32("version"))
            demandUpdate();
        else
            passed = true;
    }
    if (passed) co_await upData();
}

Task<> UpData::upData() {
    if (player().ban) pardon();
    const DateTime began = now();
    if (!uploadCooldown.over(prefs(), began)) co_return log("未到上传时间");
    const PublicRecord record = co_await PublicRecord::fetch(services());
    const PublicRecord::Fields noExtraKeys;
    const bool accepted = co_await record.upload(now(), noExtraKeys);
    if (accepted) uploadCooldown.restart(prefs(), began);
}

void UpData::demandUpdate() {
    version.show();
    engine().timeScale = 0;
}

// The saved flag stopped the clock in the first frame, before the backend could answer.
void UpData::pardon() {
    player().ban = false;
    saveGame();
    XiuLian::single->hideBanNotice();
    if (!version.visible()) engine().timeScale = 1;
}

} // namespace morvane
