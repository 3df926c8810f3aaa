// Shows the operator's announcement until it has passed across the screen once.
#pragma once

#include "platform/component.h"
#include "platform/services/announcements.h"

namespace morvane {

class ServerLink;

class Marquee final : public Component, public Announcements {
public:
    Marquee(Scene& scene, ServerLink& link);
    void expose(Exposer& ui) override;

    void configure(AnnouncementConfig config) override { config_ = std::move(config); }
    void fetchMarquee() override;

private:
    Task<void> fetch();

    ServerLink& link_;
    AnnouncementConfig config_;
    Node strip_;
    Label line_;
};

} // namespace morvane
