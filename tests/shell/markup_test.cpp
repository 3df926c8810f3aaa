/*
 * Checks the conversion of the game's rich text into markup, with its escaping, and the lightening
 * of colours too dark to read.
 */
#include "platform/text.h"
#include "shell/markup.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Markup, ConvertsTheTwoTagsAndEscapesEverythingElse) {
    // Size 75 becomes 4, while 60 leaves no tag. A newline inside the text becomes a break; the
    // one ending the first case is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FFF900><size=75>暴击</size></color>\n", R"(<font color="#fff900" size="4">暴击</font>)"},
        {"<size=60>一\n二</size>", "一<br>二"},
        {"<b>&<img src=x>", "&lt;b&gt;&amp;&lt;img src=x&gt;"},
        {literal("<color=red>"), "&lt;color=red&gt;"},
        {"<color=nonsense>字</color>", "字"},
    };
    for (const auto& [rich, markup] : cases) EXPECT_EQ(toMarkup(rich).toStdString(), markup);
}

TEST(Markup, LiftsDarkColoursAndKeepsTheirHue) {
    for (const char* name : {"black", "blue", "brown", "green", "#5400FF"}) {
        const QColor color(name), lifted = readable(color);
        // Green weighs most. Pure blue scores 255 and must be lifted; yellow scores 2295 and
        // stays.
        EXPECT_GT(2 * lifted.red() + 7 * lifted.green() + lifted.blue(), 1200) << name;
        EXPECT_NEAR(lifted.hslHue(), color.hslHue(), 2) << name;
    }
    EXPECT_EQ(readable(QColor("yellow")), QColor("yellow"));
}

} // namespace
} // namespace morvane
