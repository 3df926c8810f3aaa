// The service that keeps minors to their playing hours.
#pragma once

#include <functional>
#include <string>

namespace morvane {

class PlayTimeLimits {
public:
    static constexpr int mayPlay = 500;
    static constexpr int outsideHours = 1030;
    static constexpr int checkAbandoned = 9002;

    /// Called on the main thread whenever there is a result, also during play.
    using Handler = std::function<void(int code, const std::string& message)>;

    virtual ~PlayTimeLimits() = default;

    virtual void initialise(Handler handler) = 0;
    /// Checks whether the signed-in user may play now.
    virtual void startUp(const std::string& userId) = 0;
    /// Between these two the service watches the clock.
    virtual void enterGame() = 0;
    virtual void leaveGame() = 0;
    /// No result follows this.
    virtual void exit() = 0;
};

} // namespace morvane
