/*
 * Plays a timed screen in place of a video and reports to the video's listeners. A Video asks the
 * service to play it, update() runs the time down, and close() ends it early or late. Listener
 * callbacks go through tell(), so they run a frame later and never inside the call that caused
 * them.
 */
#include "services/client/ad_stand_in.h"

#include "platform/engine.h"
#include "platform/task.h"
#include "platform/text.h"

#include <cmath>

namespace morvane {
namespace {

constexpr float videoSeconds = 5;

// The parameters are values because the coroutine resumes after its caller has returned.
Task<> callNextFrame(std::weak_ptr<bool> video, std::function<void()> callback) {
    co_await nextFrame();
    if (!video.expired() && callback) callback();
}

} // namespace

class AdStandIn::Video final : public RewardedAd {
public:
    explicit Video(AdStandIn& service) : service_(service) {}
    ~Video() override {
        // Takes the screen down with the video. The callbacks that close() queues are then
        // dropped, since `loaded` is destroyed before the next frame.
        if (service_.playing_ == this) service_.close();
    }

    void load(LoadListener listener) override {
        if (!service_.initialised())
            return service_.tell(*this, [listener] {
                if (listener.failed) listener.failed(1, "The ad service is not initialised");
            });
        // Queued ahead of the listener's callbacks, so that one which calls show() at once finds
        // the flag set.
        service_.tell(*this, [this] { *loaded = true; });
        service_.tell(*this, listener.loaded);
        service_.tell(*this, listener.cached);
    }

    void show(InteractionListener listener) override {
        // Showing uses up the load: a second show() without another load() does nothing.
        if (!std::exchange(*loaded, false)) return;
        audience = std::move(listener);
        service_.play(*this);
    }

    /// Pending callbacks hold this weakly, and so learn that the video is gone.
    std::shared_ptr<bool> loaded = std::make_shared<bool>(false);
    InteractionListener audience;

private:
    AdStandIn& service_;
};

void AdStandIn::expose(Exposer& ui) {
    ui.widget("screen", screen_);
    ui.widget("countdown", countdown_);
    ui.widget("progress", progress_);
    ui.handler("close", [this] { close(); });
}

void AdStandIn::update() {
    if (!playing_ || secondsLeft_ <= 0) return;
    secondsLeft_ -= stepSeconds;
    // Reached once per video, because the guard above returns as soon as no time is left.
    if (secondsLeft_ <= 0) tell(*playing_, playing_->audience.completed);
    redraw();
}

void AdStandIn::initialise(const AdConfig& /*config*/, const AdPrivacy& /*privacy*/) {
    launch(becomeReady());
}

std::unique_ptr<RewardedAd> AdStandIn::makeAd(int /*adSpaceId*/) {
    return std::make_unique<Video>(*this);
}

Task<> AdStandIn::becomeReady() {
    co_await nextFrame();
    initialised_ = true;
}

void AdStandIn::tell(const Video& video, std::function<void()> callback) {
    launch(callNextFrame(video.loaded, std::move(callback)));
}

void AdStandIn::play(const Video& video) {
    // A video that is still playing is ended first, and its listener hears of it.
    close();
    playing_ = &video;
    secondsLeft_ = videoSeconds;
    redraw();
    screen_.show();
    tell(video, video.audience.shown);
}

void AdStandIn::close() {
    const Video* video = std::exchange(playing_, nullptr);
    if (!video) return;
    screen_.hide();
    // Closing with time left counts as skipped; after the end `completed` has been told already,
    // and only `closed` follows.
    if (secondsLeft_ > 0) tell(*video, video->audience.skipped);
    tell(*video, video->audience.closed);
}

void AdStandIn::redraw() {
    // With 2 of the 5 seconds left the bar stands at 1 - 2 / 5 = 0.6; with 1.2 left the label
    // rounds up to 2.
    progress_.set(1 - secondsLeft_ / videoSeconds);
    countdown_.set(secondsLeft_ > 0 ? formatted("剩余{0}秒", truncated(std::ceil(secondsLeft_)))
                                    : "播放完毕");
}

} // namespace morvane
