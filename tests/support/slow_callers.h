// A crowd that means to stall a service: each caller takes a connection from an address of its own, or one
// shared by many, and sends one byte of its request now and then, never finishing it.
//
//     SlowCallers crowd(port, {.spreadOver = 200, .fromOneAddress = 40});
//     ... a player's request ...
//     EXPECT_EQ(crowd.held(), 216);
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace morvane {

class SlowCallers {
public:
    struct Crowd {
        int spreadOver;     ///< Callers from 127.0.0.2 upward, one to an address.
        int fromOneAddress; ///< Callers who share the address after those.
        std::chrono::milliseconds pause{2000};
    };

    /// Connects them all to 127.0.0.1 and sends the first bytes; half of each group trickles its head, the
    /// other half a body that its head has announced.
    SlowCallers(int port, const Crowd& crowd);
    ~SlowCallers();

    /// How many are still connected, of all and of those who share one address.
    int held() const;
    int heldFromOneAddress() const;

private:
    void trickle();
    static int heldAmong(const std::vector<int>& sockets);

    std::vector<int> spread_, shared_;
    std::chrono::milliseconds pause_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopping_ = false;
    std::thread trickler_;
};

} // namespace morvane
