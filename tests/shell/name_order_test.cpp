// What the player reads of the header when the save holds a name that turns its direction around: Qt's own
// layout of the line, as a label draws it.
#include "platform/rich_text.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <QFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace morvane {
namespace {

/// The left edge of each character of the line as laid out, in the order that they were written.
std::vector<qreal> edgesOf(const QString& line) {
    QTextLayout layout(line, QFont("LXGW WenKai", 20));
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();
    std::vector<qreal> edges;
    for (int at = 0; at < line.size(); ++at) {
        const qreal one = laid.cursorToX(at), other = laid.cursorToX(at + 1);
        edges.push_back(std::min(one, other));
    }
    return edges;
}

TEST(NameOrder, AnOverrideInTheNameLeavesTheTitleAndTheRebirthsInTheirOrder) {
    TestGame game;
    player().chengHao = "[侠]";
    player().name = "ab\u202Edc";
    player().zhuanSheng.zhuanShengCnt = 2;
    game.game().step();
    const QString line = QString::fromStdString(plainText(game.richText("XiuLian.nameText")));
    const std::vector<qreal> edges = edgesOf(line);
    const auto edge = [&](QChar c) { return edges.at(static_cast<std::size_t>(line.indexOf(c))); };

    const QString before = "[侠]ab", after = "(2转)";
    for (const QChar name : {u'a', u'b', u'c', u'd'}) {
        EXPECT_LT(edge(u']'), edge(name)) << line.toStdString();
        EXPECT_LT(edge(name), edge(u'(')) << line.toStdString();
    }
    for (int i = 1; i < after.size(); ++i)
        EXPECT_LT(edge(after[i - 1]), edge(after[i])) << line.toStdString();
    for (int i = 1; i < before.size(); ++i)
        EXPECT_LT(edge(before[i - 1]), edge(before[i])) << line.toStdString();
}

} // namespace
} // namespace morvane
