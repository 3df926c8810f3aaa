#include "platform/log.h"

#include <cstdio>

namespace morvane {

void ConsoleLog::write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace morvane
