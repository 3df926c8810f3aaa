// The operator's announcement, which the platform shows in a marquee of its own.
#pragma once

#include <map>
#include <string>

namespace morvane {

struct AnnouncementConfig {
    std::map<std::string, std::string> dimensions; ///< Who is asking, such as "location" = "CN".
    std::string templateName;
    std::string serverAddress; ///< Empty for the backend's server.
};

class Announcements {
public:
    virtual ~Announcements() = default;

    virtual void configure(AnnouncementConfig config) = 0;
    /// Returns at once. The announcement, if there is one, passes across the screen when it arrives.
    virtual void fetchMarquee() = 0;
};

} // namespace morvane
