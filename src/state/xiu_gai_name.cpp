#include "state/xiu_gai_name.h"

#include "platform/text.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace morvane {
namespace {

constexpr std::size_t longestName = 5;

/// Characters that would steer the text around the name: a line break, a control, or a change of writing
/// direction, which turns the rest of the header around.
bool steers(UChar32 c) {
    const auto kind = static_cast<UCharCategory>(u_charType(c));
    return kind == U_CONTROL_CHAR || kind == U_LINE_SEPARATOR || kind == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
}

bool unseen(UChar32 c) {
    return u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// A name shows something, and nothing that changes how the text beside it reads.
bool fitName(std::string_view name) {
    if (name.empty() || utf16Length(name) > longestName) return false;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    bool seen = false;
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        if (steers(c)) return false;
        seen = seen || !unseen(c);
    }
    return seen;
}

} // namespace

void XiuGaiName::expose(Exposer& ui) {
    ui.widget("inputField", inputField);
    ui.handler("ok", [this] { ok(); });
}

void XiuGaiName::ok() {
    const std::string& name = inputField.text();
    if (!fitName(name)) return Float("请检查命名是否合规");
    player().name = name;
    PlayerManager::single->xiuGaiName.hide();
    saveGame();
}

} // namespace morvane
