// The window in which a copy of the game that cannot play says why.
#include "platform/data_folder.h"
#include "shell/leaving_notice.h"

#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace morvane {
namespace {

QQuickItem& child(QQuickWindow& window, const char* name) {
    auto* item = window.findChild<QQuickItem*>(name);
    if (!item) throw std::runtime_error(std::string("No item is named ") + name);
    return *item;
}

/// Puts the variables back as they were, set or not.
class EnvironmentKept {
public:
    // Keeps the pointers and not the characters, so the names must outlive this object, as string
    // literals do. qgetenv gives an empty array for an unset variable as for an empty one, so
    // whether it was set is asked apart.
    EnvironmentKept(std::initializer_list<const char*> names) {
        for (const char* name : names)
            kept_.emplace_back(name,
                               qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    // A copy would put the variables back a second time, at the end of its own life.
    EnvironmentKept(const EnvironmentKept&) = delete;
    EnvironmentKept& operator=(const EnvironmentKept&) = delete;
    ~EnvironmentKept() {
        // A variable that was set but empty is put back as empty; one held as nullopt is removed.
        for (const auto& [name, value] : kept_) value ? qputenv(name, *value) : qunsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> kept_;
};

void click(QQuickWindow& window, QQuickItem& item) {
    // The item's own coordinates start at its corner, while the click is given in the window's, so
    // the centre is mapped to the scene first.
    const QPointF centre = item.mapToScene({item.width() / 2, item.height() / 2});
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

TEST(LeavingNotice, ShowsTheMessageUntilThePlayerTapsOn) {
    LeavingNotice notice(
        {"Morvane 已在运行", "游戏已在运行。\n/home/player/.local/share/morvane", "请关闭此窗口。"});
    QQuickWindow& window = notice.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.title(), "Morvane 已在运行");
    EXPECT_EQ(child(window, "message").property("text").toString(),
              "游戏已在运行。\n/home/player/.local/share/morvane");
    EXPECT_EQ(child(window, "advice").property("text").toString(), "请关闭此窗口。");

    // Queued first, since run() returns after the window has closed and nothing after it could
    // make the click.
    QTimer::singleShot(0, [&] { click(window, child(window, "ok")); });
    notice.run(); // Until the tap.
    EXPECT_FALSE(window.isVisible());
}

TEST(LeavingNotice, EnterAlsoClosesIt) {
    LeavingNotice notice({"Morvane 已在运行", "游戏已在运行。", ""});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice.window()));
    QTest::keyClick(&notice.window(), Qt::Key_Return);
    EXPECT_FALSE(notice.window().isVisible());
    // The key has closed the window by now, so a run() that waited for another close would hang
    // here.
    notice.run(); // Returns at once.
}

// The window that refuses a link names the link and where it leads, two paths that may each take lines, and
// none of its texts runs into the next.
TEST(LeavingNotice, LongPathsPushWhatFollowsDown) {
    // Long enough that the message and the advice may each wrap, which a layout with fixed places
    // for them would not survive.
    const std::string folder = "/home/a-player-with-a-long-name/.local/share/morvane";
    const FolderTrouble trouble = linkTrouble(
        {folder + "/saveData.vardenix", "/media/a-disk-with-a-long-name/saves/saveData.vardenix", true});
    LeavingNotice notice(
        {"Morvane 无法启动", QString::fromStdString(trouble.news), QString::fromStdString(trouble.advice)});
    QQuickWindow& window = notice.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Gives an item's rectangle in scene coordinates, so that items with different parents can be
    // compared. It is taken after the window is exposed.
    const auto box = [&](const char* name) {
        QQuickItem& item = child(window, name);
        return QRectF(item.mapToScene({0, 0}), item.size());
    };
    // Scene y grows downwards, so each bottom edge must not pass the top of the next item:
    // message, advice, button, then the window's own edge.
    EXPECT_LE(box("message").bottom(), box("advice").top());
    EXPECT_LE(box("advice").bottom(), box("ok").top());
    EXPECT_LE(box("ok").bottom(), window.height());
    EXPECT_EQ(child(window, "message").property("text").toString().toStdString(), trouble.news);
}

TEST(LeavingNotice, IsShownOnlyWhereAPlayerCanSeeIt) {
    struct Case {
        const char *display, *wayland, *platform;
        bool seen;
    };
    // An empty display variable counts as none. A named platform decides over the display: xcb is
    // seen with no display set, offscreen is not seen even with :0. In "minimal:enable_fonts" the
    // platform is the part before the colon.
    const Case cases[]{{":0", "", "", true},
                       {"", "wayland-0", "", true},
                       {"", "", "xcb", true},
                       {":0", "", "offscreen", false},
                       {":0", "", "minimal:enable_fonts", false},
                       {"", "", "", false}};
    // Lives until the test ends, after the loop has overwritten all three variables, so later
    // tests in the process find the environment as it was.
    const EnvironmentKept kept{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    for (const Case& each : cases) {
        qputenv("DISPLAY", each.display);
        qputenv("WAYLAND_DISPLAY", each.wayland);
        qputenv("QT_QPA_PLATFORM", each.platform);
        EXPECT_EQ(hasDisplay(), each.seen) << each.display << " " << each.wayland << " " << each.platform;
    }
}

} // namespace
} // namespace morvane
