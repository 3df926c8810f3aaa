/*
 * Finds items in the scene of the real window and sends them mouse, key and input method events.
 * Taps, typing and checks of a control go through find, which settles the window and leafs through
 * lists where needed, so a match is judged against the game as it now stands. The window is built
 * from the running game, so it is dropped before a kill and made anew after a launch. Screenshots
 * reuse the same settling, and turn layout faults into test failures.
 */
#include "support/window/play_driver.h"

#include "platform/text.h"
#include "shell/game_window.h"
#include "support/window/feedback_checks.h"
#include "support/window/scene_items.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace morvane {
namespace {

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A control that runs this handler, switched on or not.
auto wouldRun(std::string_view action, std::optional<int> argument) {
    // The lambda owns the converted name. Without an argument, a control with any argument
    // matches, so the first in the scene wins.
    return [name = toQt(action), argument](const QQuickItem& item) {
        return isTap(item) && actionsOf(item).contains(name) &&
               (!argument || item.property("argument") == *argument);
    };
}

auto runs(std::string_view action, std::optional<int> argument) {
    return [wanted = wouldRun(action, argument)](const QQuickItem& item) {
        return isLiveTap(item) && wanted(item);
    };
}

auto captioned(std::string_view label) {
    // This holds the view and no copy of the text, so the matcher must not outlive the caller's
    // label.
    return [label](const QQuickItem& item) { return isTap(item) && readText(item, "label") == label; };
}

} // namespace

PlayDriver::PlayDriver(Paint paint) : paint_(paint) {
    openWindow();
}

PlayDriver::PlayDriver(TestService& service, Arrival arrival, Paint paint)
    : TestGame(service, arrival), paint_(paint) {
    openWindow();
}

PlayDriver::PlayDriver(TestService& service, DateTime startsAt)
    : TestGame(service, startsAt), paint_(Paint::everything) {
    openWindow();
}

// Defined here because the header merely declares GameWindow, and unique_ptr needs the whole type
// to delete it.
PlayDriver::~PlayDriver() = default;

void PlayDriver::kill() {
    // The window was built on the game, so it goes first.
    window_.reset();
    TestGame::kill();
}

void PlayDriver::launch() {
    TestGame::launch();
    openWindow();
}

void PlayDriver::getStarted() {
    tapLabel("开始冒险");
    type("XiuGaiName.inputField", "云游子");
    tap("XiuGaiName.ok");
}

void PlayDriver::tap(std::string_view action, std::optional<int> argument) {
    tapMatching(runs(action, argument), formatted("{0}({1})", action, argument.value_or(0)));
}

void PlayDriver::tapLabel(std::string_view label) {
    const auto live = [wanted = captioned(label)](const QQuickItem& item) {
        return isLiveTap(item) && wanted(item);
    };
    tapMatching(live, std::string(label));
}

bool PlayDriver::canTap(std::string_view action, std::optional<int> argument) {
    return find(runs(action, argument)) != nullptr;
}

bool PlayDriver::looksOff(std::string_view action, std::optional<int> argument) {
    // Searches with wouldRun, not runs, so that a disabled control is found and reported as off,
    // not as missing.
    return looksOffMatching(wouldRun(action, argument), formatted("{0}({1})", action, argument.value_or(0)));
}

bool PlayDriver::looksOffLabel(std::string_view label) {
    return looksOffMatching(captioned(label), std::string(label));
}

void PlayDriver::type(std::string_view field, std::string_view text) {
    QQuickItem* item = find([name = toQt(field)](const QQuickItem& candidate) {
        return candidate.objectName() == u"field" && candidate.property("name") == name;
    });
    if (!item) throw std::runtime_error(formatted("The field {0} is not on screen", field));
    // The click gives the field the focus, which the keys and the commit below rely on.
    click(*item);
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Delete);
    // A commit string enters the whole text at once, Chinese included, which single key clicks
    // could not.
    QInputMethodEvent commit;
    commit.setCommitString(toQt(text));
    QCoreApplication::sendEvent(window().focusObject(), &commit);
}

void PlayDriver::pressEscape() {
    settle();
    QTest::keyClick(&window(), Qt::Key_Escape);
}

void PlayDriver::pressEnter() {
    settle();
    QTest::keyClick(&window(), Qt::Key_Return);
}

bool PlayDriver::sees(std::string_view text) {
    settle();
    // Part of a text is enough here, whereas placeOf wants all of it. Both look through the whole
    // window, even beneath a modal layer, where find does not go.
    return std::ranges::any_of(visibleItems(*window().contentItem()), [text](const QQuickItem* item) {
        return item->inherits("QQuickText") && readText(*item, "text").find(text) != std::string::npos;
    });
}

QRectF PlayDriver::placeOf(std::string_view text) {
    settle();
    for (const QQuickItem* item : visibleItems(*window().contentItem())) {
        if (!item->inherits("QQuickText") || readText(*item, "text") != text) continue;
        const QRectF place = item->mapRectToScene(item->boundingRect());
        // Moves just the left edge: a box from x 20, 100 wide with a padding of 12, gives a place
        // from x 32, 88 wide.
        return place.adjusted(item->property("leftPadding").toDouble(), 0, 0, 0);
    }
    throw std::runtime_error(formatted("No text on screen reads {0}", text));
}

const std::array<QSize, 3> PlayDriver::screenSizes{QSize(360, 640), QSize(450, 800), QSize(768, 1024)};

void PlayDriver::resize(QSize size) {
    window().resize(size);
    for (int pass = 0; pass < 3; ++pass) settle();
    EXPECT_EQ(window().size(), size) << "The window keeps the size that the player gives it";
}

void PlayDriver::look(std::string_view name) {
    const QDir pictures(QCoreApplication::applicationDirPath() + "/screenshots");
    pictures.mkpath(".");
    const QSize playing = window().size();
    for (const QSize size : screenSizes) {
        resize(size);
        const std::string file = formatted("{0}-{1}.png", name, size.width());
        EXPECT_TRUE(window().grabWindow().save(pictures.filePath(toQt(file))));
        for (const std::string& fault : restingFaults()) ADD_FAILURE() << file << ": " << fault;
    }
    window().resize(playing);
    settle();
}

// A layout that a change has set going may take a pass or two more on a busy machine: a fault counts once the
// screen is at rest.
std::vector<std::string> PlayDriver::restingFaults() {
    std::vector<std::string> faults = screenFaults();
    // A screen without faults is read once, a faulty one up to four times. The last reading is
    // what counts.
    for (int pass = 0; pass < 3 && !faults.empty(); ++pass) {
        settle();
        faults = screenFaults();
    }
    return faults;
}

// The layout of what can be reached, and what the game says in passing over the whole window.
std::vector<std::string> PlayDriver::screenFaults() {
    std::vector<std::string> faults = layoutFaults(reachable());
    for (auto check :
         {messagesOverTheSheet, messagesOverTheFullScreen, messagesPiledUp, cultivationChipOnAFullScreen})
        std::ranges::move(check(window()), std::back_inserter(faults));
    return faults;
}

void PlayDriver::settle() {
    // The order matters: the game's state goes into the window first, then the events this causes
    // are handled. Processing events outside an event loop leaves deferred deletions waiting, so
    // they are sent by hand, or items already discarded could still be found. The update request
    // then draws at once.
    window_->sync();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &draw);
}

QQuickWindow& PlayDriver::window() {
    return window_->window();
}

QQuickItem* PlayDriver::front() {
    return window().property("front").value<QQuickItem*>();
}

QQuickItem& PlayDriver::reachable() {
    return *window().property("reachable").value<QQuickItem*>();
}

bool PlayDriver::click(QQuickItem& control) {
    // Scrolling comes first, since the point to click is worked out from where the control then
    // lies.
    scrollIntoView(control);
    std::optional<QSignalSpy> taps;
    // An input field has no tapped signal to count, so a click on one is reported as a success.
    // For a tap area, an empty spy means that the click went elsewhere. The spy keeps its own
    // count, so the control need not outlive its handler.
    if (isTap(control)) taps.emplace(&control, SIGNAL(tapped()));
    QTest::mouseClick(&window(), Qt::LeftButton, {},
                      control.mapToScene(control.boundingRect().center()).toPoint());
    return !taps || !taps->isEmpty();
}

void PlayDriver::openWindow() {
    window_ = std::make_unique<GameWindow>(game());
    // Transparent items still count as visible, so searches and clicks work as usual.
    if (paint_ == Paint::nothing) window().contentItem()->setOpacity(0);
    window().resize(450, 800);
    window().requestActivate();
    settle();
}

QQuickItem* PlayDriver::findInView(const Match& match) {
    settle();
    for (QQuickItem* item : visibleItems(reachable()))
        if (match(*item)) return item;
    return nullptr;
}

// A long list has only the rows in view, so the search leafs through each one.
QQuickItem* PlayDriver::find(const Match& match) {
    if (QQuickItem* found = findInView(match)) return found;
    // Settling between pages may delete a list, which sets its QPointer to null and ends the loop
    // over it.
    std::vector<QPointer<QQuickItem>> lists;
    // A list without height is left out: its pages would all start at 0, and the loop below would
    // never reach the end.
    for (QQuickItem* item : visibleItems(reachable()))
        if (item->inherits("QQuickItemView") && item->height() > 0) lists.emplace_back(item);
    for (const auto& list : lists) {
        for (int page = 0, more = 1; list && more; ++page) {
            // The step past the end is clamped and still searched before the loop stops. With 1000
            // of content in a view of 400, the pages start at 0, 400 and 600, the last being asked
            // for as 800. A list stays where the match was found.
            more = scrollTo(*list, page * list->height());
            if (QQuickItem* found = findInView(match)) return found;
        }
    }
    return nullptr;
}

bool PlayDriver::looksOffMatching(const Match& match, const std::string& what) {
    const QQuickItem* control = find(match);
    if (!control) throw std::runtime_error("No control on screen is for " + what);
    return !isLiveTap(*control) || control->property("muted").toBool() ||
           control->property("locked").toBool();
}

void PlayDriver::tapMatching(const Match& match, const std::string& what) {
    QQuickItem* control = find(match);
    if (!control) throw std::runtime_error("No control on screen can be tapped for " + what);
    if (!click(*control)) throw std::runtime_error("Something covers the control for " + what);
}

} // namespace morvane
