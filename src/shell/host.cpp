#include "shell/host.h"

#include "scene/game.h"
#include "shell/screen_saver.h"
#include "shell/sprites.h"

#include <QGuiApplication>
#include <QIcon>

#include <csignal>

namespace morvane {
namespace {

volatile std::sig_atomic_t endSignalled = 0;

} // namespace

Host::Host(Game& game) : game_(game), window_(game) {
    window_.window().setIcon(QPixmap::fromImage(spriteImage("图标/游戏", {96, 96}).get()));
    frames_.setSingleShot(true);
    frames_.setTimerType(Qt::PreciseTimer);
    window_.window().installEventFilter(this);
    QObject::connect(&frames_, &QTimer::timeout, [this] { frame(); });
    QObject::connect(&window_.bridge(), &Bridge::tapped, &frames_, [this] { quicken(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames_,
                     [this](Qt::ApplicationState state) { changeState(state); });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { endSignalled = 1; });
    std::signal(SIGPIPE, SIG_IGN); // Ctrl-C also ends whatever reads the log, and the last save logs first.
}

int Host::run() {
    frameIn(FrameSchedule::frameMilliseconds);
    const int status = QGuiApplication::exec();
    game_.frame();
    game_.pause();
    return status;
}

bool Host::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->isInputEvent()) game_.frame();
    return false;
}

void Host::frame() {
    game_.frame();
    window_.sync();
    if (game_.engine().keepScreenAwake && !std::exchange(keepingScreenAwake_, true)) inhibitScreenSaver();
    if (endSignalled || game_.engine().quitRequested) QGuiApplication::exit();
    frameIn(schedule_.afterFrame(game_.secondsUntilDue()));
}

void Host::quicken() {
    frameIn(schedule_.afterTap());
}

void Host::frameIn(int milliseconds) {
    game_.willFrameIn(milliseconds / 1000.0);
    frames_.start(milliseconds);
}

// A window that is unfocused or minimised keeps playing; only a suspended app is away. What it does then
// follows the steps that fell due before.
void Host::changeState(Qt::ApplicationState state) {
    game_.frame();
    if (state == Qt::ApplicationSuspended) return game_.pause();
    game_.resume();
    if (state != Qt::ApplicationActive) game_.loseFocus();
}

} // namespace morvane
