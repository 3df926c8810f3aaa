#include "services/server/policy/notices.h"

#include "platform/text.h"

#include <fmt/chrono.h>

namespace morvane::server {
namespace {

/// How many bytes of a piece of a line may hold after it is escaped: a caller's text is cut, so that a line
/// stays one short line however much was sent.
constexpr std::size_t longestKind = 200, longestAddress = 64, longestDetail = 400;

/// Whether `byte` continues a UTF-8 character, so that a cut before it would split one.
bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string lineSafe(std::string_view text, std::size_t most) {
    std::string safe;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::string piece;
        if (byte == '\n')
            piece = "\\n";
        else if (byte == '\r')
            piece = "\\r";
        else if (byte == '\t')
            piece = "\\t";
        else if (byte == '\\')
            piece = "\\\\";
        else if (byte < 0x20 || byte == 0x7F)
            piece = fmt::format("\\x{:02x}", byte);
        else {
            // A character whole, or none of it.
            std::size_t end = at + 1;
            while (end < text.size() && continues(text[end])) ++end;
            piece = std::string(text.substr(at, end - at));
            at = end - 1;
        }
        if (safe.size() + piece.size() > most) return safe + "…";
        safe += piece;
    }
    return safe;
}

// The undefined-behaviour sanitizer checks a virtual call's object with the help of a pipe the first time it
// meets its type, and a pause in accepting is noted just when no descriptor is left: unchecked here, a sound
// log would be reported as no object at all.
__attribute__((no_sanitize("vptr"))) void Notices::note(std::string_view kind, std::string_view address,
                                                        std::string_view detail) noexcept {
    try {
        const auto now = std::chrono::steady_clock::now();
        const std::string safeKind = lineSafe(kind, longestKind);
        int unsaid = 0;
        {
            const std::scoped_lock lock(mutex_);
            // The kinds are the service's own, a few dozen; should ever more come, those said long enough
            // ago to be said again anyway are forgotten, and failing that all of them.
            if (said_.size() >= mostKinds)
                std::erase_if(said_, [&](const auto& entry) { return now - entry.second.at >= noticeGap; });
            if (said_.size() >= mostKinds) said_.clear();
            const auto [found, first] = said_.try_emplace(safeKind);
            Said& said = found->second;
            if (!first && now - said.at < noticeGap) {
                ++said.unsaid;
                return;
            }
            unsaid = said.unsaid;
            said = {now, 0};
        }
        const auto time = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        std::string line = fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {} {}{}", time,
                                       address.empty() ? "-" : lineSafe(address, longestAddress), safeKind,
                                       lineSafe(detail, longestDetail));
        if (unsaid > 0) line += formatted(" ({0} more like it since the last such line)", unsaid);
        log_.write(line);
    } catch (...) {
        // Not even the line could be had; the service goes on without it.
    }
}

} // namespace morvane::server
