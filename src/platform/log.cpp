#include "platform/log.h"

#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace morvane {

// One write for the whole line, under a lock that every thread's lines share, so that no line is ever split
// by another, however long it is.
void ConsoleLog::write(std::string_view line) {
    static std::mutex writing;
    std::string whole(line);
    whole += '\n';
    const std::scoped_lock lock(writing);
    for (std::size_t written = 0; written < whole.size();) {
        const ssize_t count = ::write(STDERR_FILENO, whole.data() + written, whole.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        written += static_cast<std::size_t>(count);
    }
}

} // namespace morvane
