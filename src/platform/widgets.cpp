/*
 * Works out bar fillings and moves a widget's revision on changes.
 */
#include "platform/widgets.h"

#include "platform/text.h"

#include <algorithm>

namespace morvane {

float share(Long part, Long whole, float ofNothing) {
    return whole <= 0 ? ofNothing : std::clamp(f32(part) / f32(whole), 0.0f, 1.0f);
}

void Bar::set(float value) {
    // NaN fails the test and becomes 0; stored, it would never equal itself and would move the
    // revision every time.
    change(state_.value, value > 0 ? std::min(value, 1.0f) : 0.0f);
}

void TextLog::append(std::string entry) {
    length_ += utf16Length(entry);
    entries_.push_back(std::move(entry));
    touch();
}

void TextLog::clear() {
    entries_.clear();
    length_ = 0;
    ++generation_;
    touch();
}

} // namespace morvane
