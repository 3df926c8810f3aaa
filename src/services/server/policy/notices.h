// The operator's log of what the service refuses and cuts. A crowd that is refused by the thousand must not
// flood it, so each kind of line is written at most once in a while, with a count of those left unsaid.
#pragma once

#include "platform/log.h"
#include "services/server/policy/limits.h"

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace morvane::server {

class Notices {
public:
    explicit Notices(Log& log) : log_(log) {}

    /// Writes, unless a line of the same `kind` went out less than noticeGap ago: the time in UTC, the
    /// caller's address (`address`, or "-" when there is none to tell), `kind`, and `detail` after it, which
    /// differs from line to line and so is no part of the kind. Never throws.
    void note(std::string_view kind, std::string_view address, std::string_view detail = "") noexcept;

private:
    struct Said {
        std::chrono::steady_clock::time_point at;
        int unsaid = 0;
    };

    Log& log_;
    std::mutex mutex_;
    std::unordered_map<std::string, Said> said_;
};

} // namespace morvane::server
