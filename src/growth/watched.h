// The values from which a text was last made, so that a refresh in every step formats only after a change.
#pragma once

#include <optional>
#include <tuple>

namespace morvane {

template <class... Values>
class Watched {
public:
    /// True the first time, and whenever the values differ from those of the call before.
    bool changed(const Values&... values) {
        if (last_ && *last_ == std::tie(values...)) return false;
        last_.emplace(values...);
        return true;
    }

private:
    std::optional<std::tuple<Values...>> last_;
};

} // namespace morvane
