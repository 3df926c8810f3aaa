/*
 * Splits a text into runs of one style in a single pass from front to back. Open tags wait on two
 * stacks, one for colours and one for sizes, and the top of each styles the next run. Text gathers
 * until a tag takes effect, and is then closed off as a run.
 */
#include "platform/rich_text.h"

#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace morvane {
namespace {

// Good for one parse. It keeps views into the text it was given, which must outlive it.
class Parser {
public:
    explicit Parser(std::string_view rich) : rest_(rich) {}

    std::vector<TextRun> parse() {
        while (!rest_.empty())
            if (!readTag()) readCharacter();
        endRun();
        return std::move(runs_);
    }

private:
    bool readTag() {
        return rest_.front() == '<' && (open("<color=", colours_) || open("<size=", sizes_) ||
                                        close("</color>", colours_) || close("</size>", sizes_));
    }

    bool open(std::string_view start, std::vector<std::string_view>& values) {
        const std::size_t end = rest_.find('>');
        // A tag without its '>' or with other characters in its value, such as "<color=a b>", is
        // left to be read as plain text.
        if (!rest_.starts_with(start) || end == std::string_view::npos) return false;
        const std::string_view value = rest_.substr(start.size(), end - start.size());
        if (!std::ranges::all_of(value, [](unsigned char c) { return c == '#' || std::isalnum(c); }))
            return false;
        // Ended before the stack changes, so that the text read so far keeps its old style:
        // "a<size=40>b" gives "a" with size 0, then "b" with size 40.
        endRun();
        values.push_back(value);
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool close(std::string_view tag, std::vector<std::string_view>& values) {
        if (!skip(tag)) return false;
        endRun();
        // A closing tag with nothing open is still swallowed.
        if (!values.empty()) values.pop_back();
        return true;
    }

    void readCharacter() {
        if (skip(literalAngle)) {
            text_ += '<';
            return;
        }
        text_ += rest_.front();
        rest_.remove_prefix(1);
    }

    bool skip(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    void endRun() {
        if (text_.empty()) return;
        TextRun& run = runs_.emplace_back(TextRun{.text = std::exchange(text_, {})});
        if (!colours_.empty()) run.colour = colours_.back();
        // A value that does not start with a digit, such as "#4", leaves the size at 0.
        if (!sizes_.empty()) std::from_chars(sizes_.back().begin(), sizes_.back().end(), run.size);
    }

    std::string_view rest_;
    std::string text_;
    std::vector<std::string_view> colours_, sizes_;
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> parseRichText(std::string_view rich) {
    return Parser(rich).parse();
}

std::string plainText(std::string_view rich) {
    std::string text;
    for (const TextRun& run : parseRichText(rich)) text += run.text;
    return text;
}

} // namespace morvane
