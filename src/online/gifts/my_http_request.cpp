/*
 * Turns a tap into one request at a time. A tap passes the room check, the typed code is posted
 * with the signed-in user's id, and an activity id in the answer is paid and saved at once. A flag
 * raised for the length of the task makes further taps do nothing until it ends.
 */
#include "online/gifts/my_http_request.h"

#include "online/gifts/gift_request.h"
#include "online/gifts/gifts.h"
#include "online/in_flight.h"
#include "platform/engine.h"
#include "rules/items/containers.h"
#include "state/player_save_progress.h"

#include <nlohmann/json.hpp>

namespace morvane {
namespace {

constexpr std::size_t freeSlotsNeeded = 10;
constexpr std::string_view noRoomRefusal = "背包格子空余10个及以上才能领取礼包";

} // namespace

void MyHttpRequest::expose(Exposer& ui) {
    ui.widget("inputField", inputField);
    ui.widget("sayText", sayText);
    ui.widget("roomRefused", roomRefused_);
    ui.handler("click", [this] { click(); });
}

void MyHttpRequest::update() {
    roomRefused_.show(backpackHasRoomFor(freeSlotsNeeded) ? "" : noRoomRefusal);
}

void MyHttpRequest::click() {
    if (submitting_) return;
    // An empty code goes out too: only the service says which codes it takes.
    if (!backpackHasRoomFor(freeSlotsNeeded)) return Float(noRoomRefusal);
    launch(SubmitAsync());
}

void MyHttpRequest::getReward(std::string_view activityId) {
    const Gift* gift = findGift(activityId);
    if (!gift) return;
    sayText.set(gift->text);
    if (!gift->logLine.empty()) log(gift->logLine);
    gift->grant();
    // grant() changes only the live record, so the save has to follow it.
    saveGame();
}

Task<> MyHttpRequest::SubmitAsync() {
    // Lives in the task's frame, so the flag also covers the wait for the sign-in and drops on
    // every way out, an exception included.
    const InFlight submission(submitting_);
    const User user = co_await services().accounts.signedInUser();
    // The field is read after the sign-in, so text changed during that wait is what gets sent.
    const GiftRequest request{std::string(settings::clientId), inputField.text(), user.objectId, getRandStr(),
                              engine().clock.unixSeconds()};
    const Future<HttpResponse> answer =
        services().web.post(GiftRequest::url(), "application/json", request.body());
    readAnswer(co_await answer);
}

// Only the service's own refusal is shown; an error page from something in between is not.
void MyHttpRequest::readAnswer(const HttpResponse& answer) {
    // With exceptions turned off, a malformed body gives a discarded value, which is no object and
    // ends here.
    const auto json = nlohmann::json::parse(answer.body, nullptr, false);
    if (!json.is_object()) return;
    log(answer.body);
    if (!answer.succeeded()) return sayText.set("如果神秘奖励没有拿到估计是出了什么错了");
    const auto activity = json.find("activity_id");
    if (activity != json.end() && activity->is_string()) getReward(activity->get<std::string>());
}

} // namespace morvane
