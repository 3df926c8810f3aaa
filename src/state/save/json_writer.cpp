#include "state/save/json_writer.h"

#include "state/save/field_lists.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <ranges>

namespace morvane {
namespace {

/// The length of the well-formed UTF-8 sequence of several bytes that `text` begins with; 0 for none.
std::size_t sequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) return 0;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((text[at] & 0xC0) != 0x80) return 0;
        code = code << 6 | (text[at] & 0x3F);
    }
    static constexpr std::array<char32_t, 5> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowestOfLength[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

/// How many of the first bytes of `text` JSON takes as they are.
std::size_t plainLength(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size()) {
        const auto byte = static_cast<unsigned char>(text[end]);
        const std::size_t length = byte < 0x80 ? 1 : sequenceLength(text.substr(end));
        if (length == 0 || byte < ' ' || byte == '"' || byte == '\\') break;
        end += length;
    }
    return end;
}

class Writer {
public:
    void write(const MaskedBool& flag) { text += flag ? "true" : "false"; }
    void write(const MaskedInt& number) { writeInteger(number); }
    void write(const MaskedLong& number) { writeInteger(number); }
    void write(const DateTime& time) { write(time.text()); }

    // Nine digits name a float exactly, also to a reader that goes through a double.
    // A reader takes "-0" for the integer 0, which has no sign, so that zero is written as a fraction.
    void write(const MaskedFloat& number) {
        const std::string digits = fmt::format("{:.9}", number.get());
        if (number.get() == 0 && std::signbit(number.get()))
            text += "-0.0";
        else if (std::isfinite(number.get()))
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
            const std::size_t plain = plainLength(rest);
            text.append(rest, 0, plain);
            if (plain == rest.size()) break;
            escape(static_cast<unsigned char>(rest[plain]));
            rest.remove_prefix(plain + 1);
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
    void writeInteger(Long number) {
        const fmt::format_int digits(number);
        text.append(digits.data(), digits.size());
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
