#include "shell/host.h"

#include "scene/game.h"
#include "shell/screen_saver.h"
#include "shell/sprites.h"

#include <QGuiApplication>
#include <QIcon>

#include <csignal>

namespace morvane {
namespace {

/// Two steps of the game to a frame: nothing on screen moves faster, and it halves the wake-ups.
constexpr int frameMilliseconds = 33;
/// For a moment after a tap every step is taken as it falls due, since each answer that a task awaits costs
/// one.
constexpr int quickFrameMilliseconds = 5;
constexpr int quickFrames = 30;

volatile std::sig_atomic_t endSignalled = 0;

} // namespace

Host::Host(Game& game) : game_(game), window_(game) {
    window_.window().setIcon(QPixmap::fromImage(spriteImage("图标/游戏", {96, 96}).get()));
    QObject::connect(&frames_, &QTimer::timeout, [this] { frame(); });
    QObject::connect(&window_.bridge(), &Bridge::tapped, &frames_, [this] { quicken(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames_,
                     [this](Qt::ApplicationState state) { changeState(state); });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { endSignalled = 1; });
    std::signal(SIGPIPE, SIG_IGN); // Ctrl-C also ends whatever reads the log, and the last save logs first.
}

int Host::run() {
    frames_.start(frameMilliseconds);
    const int status = QGuiApplication::exec();
    game_.pause();
    return status;
}

void Host::frame() {
    game_.frame();
    window_.sync();
    if (game_.engine().keepScreenAwake && !std::exchange(keepingScreenAwake_, true)) inhibitScreenSaver();
    if (endSignalled || game_.engine().quitRequested) QGuiApplication::exit();
    if (quickFramesLeft_ > 0 && --quickFramesLeft_ == 0) frames_.start(frameMilliseconds);
}

void Host::quicken() {
    quickFramesLeft_ = quickFrames;
    frames_.start(quickFrameMilliseconds);
}

// A window that is unfocused or minimised keeps playing; only a suspended app is away.
void Host::changeState(Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended) return game_.pause();
    game_.resume();
    if (state != Qt::ApplicationActive) game_.loseFocus();
}

} // namespace morvane
