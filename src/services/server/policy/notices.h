// The operator's log of what the service refuses and cuts. A crowd that is refused by the thousand must not
// flood it, so each kind of line is written at most once in a while, with a count of those left unsaid; and
// what a caller sent never goes into it whole, only cut short and escaped, so that each line is one line of
// the service's own.
#pragma once

#include "platform/log.h"
#include "services/server/policy/limits.h"

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace morvane::server {

/// `text` as a part of a line: newlines, returns, escapes and every other control character written as
/// `\n`, `\r`, `\x1b`, a backslash as two, and cut, at a whole character, with "…" once it would be longer
/// than `most` bytes.
std::string lineSafe(std::string_view text, std::size_t most);

class Notices {
public:
    explicit Notices(Log& log) : log_(log) {}

    /// Writes, unless a line of the same `kind` went out less than noticeGap ago: the time in UTC, the
    /// caller's address (`address`, or "-" when there is none to tell), `kind`, and `detail` after it, which
    /// differs from line to line and so is no part of the kind: what the caller sent goes there, never into
    /// the kind. Each is escaped and cut (lineSafe). Never throws.
    void note(std::string_view kind, std::string_view address, std::string_view detail = "") noexcept;

private:
    struct Said {
        std::chrono::steady_clock::time_point at;
        int unsaid = 0;
    };

    /// Far more than the kinds of line that the service has.
    static constexpr std::size_t mostKinds = 256;

    Log& log_;
    std::mutex mutex_;
    std::unordered_map<std::string, Said> said_;
};

} // namespace morvane::server
