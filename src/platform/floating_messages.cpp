#include "platform/floating_messages.h"

#include <algorithm>
#include <limits>

namespace morvane {

void FloatingMessages::post(std::string text, float seconds, std::string sprite) {
    messages_.push_back({{.title = std::move(text), .sprite = std::move(sprite)}, seconds});
    redraw();
}

void FloatingMessages::age(float seconds) {
    for (Message& message : messages_) message.secondsLeft -= seconds;
    if (std::erase_if(messages_, [](const Message& message) { return message.secondsLeft <= 0; })) redraw();
}

double FloatingMessages::secondsUntilOneGoes() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Message& message : messages_) soonest = std::min(soonest, f64(message.secondsLeft));
    return soonest;
}

void FloatingMessages::redraw() {
    std::vector<Row> rows;
    rows.reserve(messages_.size());
    for (const Message& message : messages_) rows.push_back(message.row);
    list_.set(std::move(rows));
}

} // namespace morvane
