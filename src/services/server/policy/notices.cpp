#include "services/server/policy/notices.h"

#include "platform/text.h"

#include <fmt/chrono.h>

namespace morvane::server {

// The undefined-behaviour sanitizer checks a virtual call's object with the help of a pipe the first time it
// meets its type, and a pause in accepting is noted just when no descriptor is left: unchecked here, a sound
// log would be reported as no object at all.
__attribute__((no_sanitize("vptr"))) void Notices::note(std::string_view kind, std::string_view address,
                                                        std::string_view detail) noexcept {
    try {
        const auto now = std::chrono::steady_clock::now();
        int unsaid = 0;
        {
            const std::scoped_lock lock(mutex_);
            const auto [found, first] = said_.try_emplace(std::string(kind));
            Said& said = found->second;
            if (!first && now - said.at < noticeGap) {
                ++said.unsaid;
                return;
            }
            unsaid = said.unsaid;
            said = {now, 0};
        }
        const auto time = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        std::string line =
            fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {} {}{}", time, address.empty() ? "-" : address, kind, detail);
        if (unsaid > 0) line += formatted(" ({0} more like it since the last such line)", unsaid);
        log_.write(line);
    } catch (...) {
        // Not even the line could be had; the service goes on without it.
    }
}

} // namespace morvane::server
