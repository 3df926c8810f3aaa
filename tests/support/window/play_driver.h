// Plays the game in its real window, offscreen: it taps controls with the mouse, types, and reads what is on
// the screen. Any warning from Qt or QML fails the test.
#pragma once

#include "support/test_game.h"

#include <QRectF>
#include <QSize>

#include <array>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace morvane {

class GameWindow;

/// A long run of play is many times quicker in a window that is laid out and takes clicks, but stays blank.
enum class Paint { everything, nothing };

class PlayDriver : public TestGame {
public:
    explicit PlayDriver(Paint paint = Paint::everything);
    explicit PlayDriver(TestService& service, Arrival arrival = Arrival::gameScene,
                        Paint paint = Paint::everything);
    /// With the device's clock at this local time when the game first starts.
    PlayDriver(TestService& service, DateTime startsAt);
    ~PlayDriver() override;

    void kill() override;
    void launch() override;
    /// Closes a newcomer's help and names the character, by taps.
    void getStarted();

    /// Taps the control that runs a handler, scrolling to it if need be. Throws when the player could not:
    /// there is no such control, or it is switched off or covered.
    void tap(std::string_view action, std::optional<int> argument = std::nullopt);
    /// The same for the control with this caption.
    void tapLabel(std::string_view label);
    bool canTap(std::string_view action, std::optional<int> argument = std::nullopt);
    /// Whether the control that runs a handler looks switched off: disabled, locked or muted, which still
    /// takes a tap. Throws when there is no such control on screen.
    bool looksOff(std::string_view action, std::optional<int> argument = std::nullopt);
    /// The same for the control with this caption.
    bool looksOffLabel(std::string_view label);
    /// Replaces the text of an input field, through the input method.
    void type(std::string_view field, std::string_view text);
    void pressEscape();
    void pressEnter();

    /// Whether some visible label holds this text.
    bool sees(std::string_view text);
    /// Where the first visible label that holds exactly this text begins its line, on the window. Throws when
    /// there is none.
    QRectF placeOf(std::string_view text);
    /// Writes screenshots/<name>-360.png, -450.png and -768.png in the build folder: a small phone, the usual
    /// one and a tablet. Fails the test on any fault of the layout at any of those sizes, on a floating
    /// message over the sheet or the full screen in front or beside a newer one, and on the cultivation gain
    /// over a full screen.
    void look(std::string_view name);
    /// The sizes at which `look` lays the screen out.
    static const std::array<QSize, 3> screenSizes;
    /// Lays the window out at this size, as a player who turns or resizes it would.
    void resize(QSize size);

    /// Brings the window up to date with the game, and draws it.
    void settle();
    QQuickWindow& window();
    /// The page or sheet in front; null when there is none.
    QQuickItem* front();
    /// The modal layer in front, or else the whole screen.
    QQuickItem& reachable();
    /// Clicks in the middle of a control. False when something else took the click.
    bool click(QQuickItem& control);

private:
    using Match = std::function<bool(const QQuickItem&)>;

    void openWindow();
    std::vector<std::string> restingFaults();
    std::vector<std::string> screenFaults();
    QQuickItem* findInView(const Match& match);
    QQuickItem* find(const Match& match);
    void tapMatching(const Match& match, const std::string& what);
    bool looksOffMatching(const Match& match, const std::string& what);

    Paint paint_;
    std::unique_ptr<GameWindow> window_;
};

} // namespace morvane
