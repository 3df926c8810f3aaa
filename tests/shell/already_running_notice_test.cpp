// The window in which a second copy of the game says that the first one is running.
#include "shell/already_running_notice.h"

#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace morvane {
namespace {

// Throws instead of returning null, so a missing item is reported by its name and the reference
// handed back can always be used.
QQuickItem& child(QQuickWindow& window, const char* name) {
    auto* item = window.findChild<QQuickItem*>(name);
    if (!item) throw std::runtime_error(std::string("No item is named ") + name);
    return *item;
}

void click(QQuickWindow& window, QQuickItem& item) {
    const QPointF centre = item.mapToScene({item.width() / 2, item.height() / 2});
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

TEST(AlreadyRunningNotice, ShowsTheMessageUntilThePlayerTapsOn) {
    AlreadyRunningNotice notice("游戏已在运行。\n/home/player/.local/share/morvane");
    QQuickWindow& window = notice.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(child(window, "message").property("text").toString(),
              "游戏已在运行。\n/home/player/.local/share/morvane");

    // Queued before run() is called, because run() holds the test until the window closes. The
    // timer cannot fire until events are processed again, so the click comes while run() is
    // waiting.
    QTimer::singleShot(0, [&] { click(window, child(window, "ok")); });
    notice.run(); // Until the tap.
    EXPECT_FALSE(window.isVisible());
}

TEST(AlreadyRunningNotice, EnterAlsoClosesIt) {
    AlreadyRunningNotice notice("游戏已在运行。");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice.window()));
    // The key is delivered within this call, so the window is already hidden before run() is
    // reached.
    QTest::keyClick(&notice.window(), Qt::Key_Return);
    EXPECT_FALSE(notice.window().isVisible());
    notice.run(); // Returns at once.
}

} // namespace
} // namespace morvane
