/*
 * Checks the clock at start-up and at each step of a minor's game, and outside the hour shows a
 * notice that ends by button or countdown. Both ends go through sendAway(), which tells the
 * handler.
 */
#include "services/client/play_time_watch.h"

#include "platform/text.h"
#include "services/client/server_link.h"

#include <cmath>

namespace morvane {
namespace {

/// The notice ends by itself, or an idle game would go on earning behind it.
constexpr float noticeSeconds = 15;

bool isMinorsHour(DateTime time) {
    // An hour of 20 covers 20:00 to 20:59, so Friday at 21:00 already fails, as does Thursday, day
    // 4.
    constexpr int friday = 5;
    const DateTime::Fields fields = time.fields();
    return fields.weekday >= friday && fields.hour == 20;
}

} // namespace

PlayTimeWatch::PlayTimeWatch(Scene& scene, ServerLink& link) : Component(scene, "PlayTime"), link_(link) {}

void PlayTimeWatch::expose(Exposer& ui) {
    ui.widget("notice", notice_);
    ui.widget("countdown", countdown_);
    ui.handler("acknowledge", [this] { sendAway(); });
}

void PlayTimeWatch::update() {
    if (notice_.visible())
        countDown();
    else if (minorPlaying_ && !isMinorsHour(now()))
        showNotice();
}

void PlayTimeWatch::startUp(const std::string& userId) {
    const auto& player = link_.account().player();
    if (!player || player->userId != userId) return report(checkAbandoned, "the user is not signed in");
    // No code is reported yet; the handler hears when the notice ends.
    if (player->minor && !isMinorsHour(now())) return showNotice();
    report(mayPlay, "");
}

void PlayTimeWatch::enterGame() {
    const auto& player = link_.account().player();
    minorPlaying_ = player && player->minor;
}

void PlayTimeWatch::exit() {
    leaveGame();
    notice_.hide();
    handler_ = nullptr;
}

void PlayTimeWatch::showNotice() {
    secondsLeft_ = noticeSeconds;
    notice_.show();
    countDown();
}

void PlayTimeWatch::countDown() {
    // Shown before the step is taken off, so the count begins at 15.
    countdown_.set(formatted("{0}秒后自动退出", truncated(std::ceil(secondsLeft_))));
    secondsLeft_ -= stepSeconds;
    if (secondsLeft_ <= 0) sendAway();
}

void PlayTimeWatch::sendAway() {
    // Whichever end comes second finds the notice hidden and reports nothing.
    if (!notice_.visible()) return;
    notice_.hide();
    report(outsideHours, "outside the hours for minors");
}

void PlayTimeWatch::report(int code, const std::string& message) const {
    // A copy, because the handler may call exit().
    if (const Handler handler = handler_) handler(code, message);
}

} // namespace morvane
