// Holds a flag up for as long as a task waits for a server, and drops it however the task ends.
#pragma once

namespace morvane {

class InFlight {
public:
    explicit InFlight(bool& flag) : flag_(flag) { flag_ = true; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    ~InFlight() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace morvane
