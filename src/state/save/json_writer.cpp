#include "state/save/json_writer.h"

#include "state/save/field_lists.h"

#include <fmt/format.h>

#include <cmath>
#include <ranges>

namespace morvane {
namespace {

/// The well-formed UTF-8 sequences of more than one byte, by their first two bytes.
struct Sequence {
    unsigned char firstLow, firstHigh, secondLow, secondHigh;
    std::size_t length;
};

constexpr std::array<Sequence, 8> sequences{{
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

/// The length of the character that `text` begins with; 0 when JSON cannot take it as it is.
std::size_t plainLength(std::string_view text) {
    const auto within = [text](std::size_t at, unsigned char low, unsigned char high) {
        return at < text.size() && static_cast<unsigned char>(text[at]) >= low &&
               static_cast<unsigned char>(text[at]) <= high;
    };
    if (within(0, 0x20, 0x7F)) return text[0] == '"' || text[0] == '\\' ? 0 : 1;
    for (const Sequence& form : sequences) {
        if (!within(0, form.firstLow, form.firstHigh) || !within(1, form.secondLow, form.secondHigh))
            continue;
        for (std::size_t at = 2; at < form.length; ++at)
            if (!within(at, 0x80, 0xBF)) return 0;
        return form.length;
    }
    return 0;
}

class Writer {
public:
    void write(const MaskedBool& flag) { text += flag ? "true" : "false"; }
    void write(const MaskedInt& number) { text += fmt::format_int(number.get()).c_str(); }
    void write(const MaskedLong& number) { text += fmt::format_int(number.get()).c_str(); }
    void write(const DateTime& time) { write(time.text()); }

    // Nine digits name a float exactly, also to a reader that goes through a double.
    void write(const MaskedFloat& number) {
        const std::string digits = fmt::format("{:.9}", number.get());
        if (std::isfinite(number.get()))
            text += digits;
        else
            write(std::isnan(number.get()) ? std::string("nan") : digits);
    }

    void write(const MaskedString& string) {
        if (string.absent())
            text += "null";
        else
            write(string.get());
    }

    void write(const std::string& string) {
        text += '"';
        for (std::string_view rest = string; !rest.empty();) {
            rest.remove_prefix(copyPlainStart(rest));
            if (rest.empty()) break;
            escape(static_cast<unsigned char>(rest.front()));
            rest.remove_prefix(1);
        }
        text += '"';
    }

    void write(const std::ranges::range auto& list) {
        text += '[';
        for (const auto& element : list) {
            write(element);
            text += ',';
        }
        close(']');
    }

    void write(const Data::SavedRecord auto& record) {
        text += '{';
        forEachField(record, [this](std::string_view name, const auto& field) {
            text.append("\"").append(name).append("\":");
            this->write(field);
            text += ',';
        });
        close('}');
    }

    std::string text;

private:
    std::size_t copyPlainStart(std::string_view string) {
        std::size_t end = 0;
        while (const std::size_t length = plainLength(string.substr(end))) end += length;
        text.append(string, 0, end);
        return end;
    }

    void escape(unsigned char byte) { text += fmt::format("\\u{:04x}", byte < 0x80 ? byte : 0xFFFD); }

    void close(char bracket) {
        if (text.back() == ',') text.pop_back();
        text += bracket;
    }
};

} // namespace

// The root is spelt out, which spares copying the record into one.
std::string writeJson(const Data::PlayerSaveData& save) {
    Writer writer{R"({"playerSaveDataList":[)"};
    writer.write(save);
    return std::move(writer.text += "]}\n");
}

} // namespace morvane
