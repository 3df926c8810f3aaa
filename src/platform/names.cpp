#include "platform/names.h"

#include "platform/text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace morvane {
namespace {

constexpr UChar32 firstStrongIsolate = 0x2068;
constexpr UChar32 popDirectionalIsolate = 0x2069;
/// What a mark with nothing under it is drawn on, so that it cannot sit on the character before the name.
constexpr UChar32 dottedCircle = 0x25CC;
constexpr char16_t ellipsis = u'…';

icu::UnicodeString utf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

/// Characters that would steer the text around the name: a line break, a control (a NUL among them), or a
/// change of writing direction, which turns the rest of the line around.
bool steers(UChar32 c) {
    const auto kind = static_cast<UCharCategory>(u_charType(c));
    return kind == U_CONTROL_CHAR || kind == U_LINE_SEPARATOR || kind == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
}

bool unseen(UChar32 c) {
    return u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

/// Follows a text character by character and tells whether a mark has something seen to stand on: a
/// character that shows, perhaps with other marks between. A joiner between the two, as some scripts
/// write, leaves that as it was.
class Footing {
public:
    bool holds(UChar32 c) {
        if (isMark(c)) return standing_;
        if (c != 0x200C && c != 0x200D) standing_ = !unseen(c);
        return true;
    }

private:
    bool standing_ = false;
};

template <class Each>
void forEachCharacter(const icu::UnicodeString& text, Each each) {
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) each(text.char32At(at));
}

/// Cuts between characters as a reader sees them, so that no mark is parted from what it stands on.
icu::UnicodeString cut(const icu::UnicodeString& text, std::size_t room) {
    if (static_cast<std::size_t>(text.length()) <= room) return text;
    const auto kept = static_cast<std::int32_t>(room > 0 ? room - 1 : 0);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    std::int32_t end = text.getChar32Start(kept);
    if (U_SUCCESS(status)) {
        characters->setText(text);
        end = characters->isBoundary(kept) ? kept : characters->preceding(kept);
    }
    icu::UnicodeString shortened(text, 0, end);
    return room > 0 ? shortened.append(ellipsis) : shortened;
}

} // namespace

bool fitName(std::string_view name) {
    if (name.empty() || utf16Length(name) > longestName) return false;
    Footing footing;
    bool fit = true;
    bool seen = false;
    forEachCharacter(utf16(name), [&](UChar32 c) {
        fit = fit && !steers(c) && footing.holds(c);
        seen = seen || !unseen(c);
    });
    return fit && seen;
}

std::string shownName(std::string_view name, std::size_t room) {
    const icu::UnicodeString text = utf16(name);
    icu::UnicodeString kept;
    Footing footing;
    // What lies past the room changes neither the cut nor the ellipsis, and a save may hold a long text.
    for (std::int32_t at = 0; at < text.length() && static_cast<std::size_t>(kept.length()) <= room;
         at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        if (steers(c)) continue;
        if (!footing.holds(c)) {
            kept.append(dottedCircle);
            footing.holds(dottedCircle);
        }
        kept.append(c);
    }
    std::string shown;
    cut(kept, room).toUTF8String(shown);
    return formatted("\u2068{0}\u2069", literal(shown));
}

std::string shownLine(std::string_view line) {
    icu::UnicodeString kept;
    Footing footing;
    int open = 0;
    forEachCharacter(utf16(line), [&](UChar32 c) {
        if (c == firstStrongIsolate) ++open;
        const bool closes = c == popDirectionalIsolate && open > 0;
        if (closes) --open;
        if (steers(c) && c != firstStrongIsolate && !closes) return;
        if (!footing.holds(c)) {
            kept.append(dottedCircle);
            footing.holds(dottedCircle);
        }
        kept.append(c);
    });
    for (; open > 0; --open) kept.append(popDirectionalIsolate);
    std::string shown;
    return kept.toUTF8String(shown);
}

// An isolate that opens inside a name belongs to the name, and one that closes nothing to the text around.
std::vector<LinePart> lineParts(std::string_view line) {
    std::vector<LinePart> parts;
    icu::UnicodeString part;
    int open = 0;
    const auto end = [&](bool name) {
        std::string text;
        if (name || !part.isEmpty()) parts.push_back({part.toUTF8String(text), name});
        part.remove();
    };
    forEachCharacter(utf16(line), [&](UChar32 c) {
        if (c == firstStrongIsolate && open++ == 0) return end(false);
        if (c == popDirectionalIsolate && open > 0 && --open == 0) return end(true);
        part.append(c);
    });
    end(open > 0);
    return parts;
}

} // namespace morvane
