// Keeps minors to their hour, from 20:00 to 21:00 on Friday, Saturday and Sunday. It goes by the device's
// clock, so that it also holds while the server is down.
#pragma once

#include "platform/component.h"
#include "platform/services/play_time_limits.h"

namespace morvane {

class ServerLink;

class PlayTimeWatch final : public Component, public PlayTimeLimits {
public:
    PlayTimeWatch(Scene& scene, ServerLink& link);
    void expose(Exposer& ui) override;
    void update() override;
    /// The notice counts down on screen.
    double secondsUntilDue() const override { return notice_.visible() ? 0 : never; }

    void initialise(Handler handler) override { handler_ = std::move(handler); }
    void startUp(const std::string& userId) override;
    void enterGame() override;
    void leaveGame() override { minorPlaying_ = false; }
    void exit() override;

private:
    void showNotice();
    void countDown();
    void sendAway();
    void report(int code, const std::string& message) const;

    ServerLink& link_;
    Handler handler_;
    bool minorPlaying_ = false;
    float secondsLeft_ = 0;
    Node notice_;
    Label countdown_;
};

} // namespace morvane
