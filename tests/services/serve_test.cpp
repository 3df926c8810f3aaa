// The hosting program, run as an operator runs it.
#include "support/test_device.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace morvane {
namespace {

/// `morvane-services serve` on a free loopback port, its output thrown away, ended with the test at the
/// latest.
class Served {
public:
    explicit Served(const std::string& database) : child_(::fork()) {
        if (child_ != 0) return;
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        ::execl(MORVANE_SERVICES_PROGRAM, MORVANE_SERVICES_PROGRAM, "serve", "--port", "0", "--database",
                database.c_str(), nullptr);
        ::_exit(127);
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;
    ~Served() {
        if (!ended() && child_ > 0) ::kill(child_, SIGKILL);
        if (!ended_) ended(0);
    }

    void signal(int number) const {
        if (!ended_) ::kill(child_, number);
    }
    /// Whether it has ended, waiting for it with `options` as waitpid() takes them.
    bool ended(int options = WNOHANG) {
        if (!ended_ && child_ > 0 && ::waitpid(child_, &status_, options) == child_) ended_ = true;
        return ended_;
    }
    int status() const { return status_; }

private:
    pid_t child_;
    int status_ = 0;
    bool ended_ = false;
};

// A caller who leaves while its answer is written breaks the pipe, and that must cost a write, not the game
// of every player.
TEST(Serve, ABrokenPipeDoesNotEndTheService) {
    const TemporaryFolder folder;
    const std::string database = folder.path() + "/hosted.db";
    Served service(database);
    // The database comes once the service has its port, by when it is ready for signals.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(database); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(database));

    service.signal(SIGPIPE);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(service.ended()) << service.status();

    service.signal(SIGTERM);
    ASSERT_TRUE(service.ended(0));
    EXPECT_TRUE(WIFEXITED(service.status()) && WEXITSTATUS(service.status()) == 0) << service.status();
}

} // namespace
} // namespace morvane
