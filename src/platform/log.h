// The developers' log. No token, key or password is ever written to it.
#pragma once

#include <string_view>

namespace morvane {

class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

/// Writes to standard error.
class ConsoleLog final : public Log {
public:
    void write(std::string_view line) override;
};

} // namespace morvane
