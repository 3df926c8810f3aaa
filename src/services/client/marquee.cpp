#include "services/client/marquee.h"

#include "platform/text.h"
#include "services/client/server_link.h"

#include <algorithm>

namespace morvane {

Marquee::Marquee(Scene& scene, ServerLink& link) : Component(scene, "Marquee"), link_(link) {}

void Marquee::expose(Exposer& ui) {
    ui.widget("strip", strip_);
    ui.widget("line", line_);
    ui.handler("passed", [this] { strip_.hide(); });
}

// Nobody looks at the result: without an answer there is simply no announcement.
void Marquee::fetchMarquee() {
    link_.begin(fetch());
}

Task<> Marquee::fetch() {
    const wire::Json question{{"template", config_.templateName}, {"dimensions", config_.dimensions}};
    const std::string url = config_.serverAddress + "/api/announcement";
    const wire::Json answer = co_await link_.call(url, question);
    std::string text = answer.at("text");
    std::ranges::replace(text, '\n', ' '); // The strip is one line high.
    line_.set(literal(text));
    strip_.setVisible(!line_.text().empty());
}

} // namespace morvane
