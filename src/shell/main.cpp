#include "platform/data_folder.h"
#include "scene/game.h"
#include "shell/already_running_notice.h"
#include "shell/host.h"
#include "shell/platform_services.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <malloc.h>

namespace morvane {
namespace {

void tuneLibraries() {
    // Qt would otherwise wait 5 ms before it draws each frame.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Bindings this thin take longer to compile to machine code than to interpret.
    qputenv("QV4_FORCE_INTERPRETER", "1");
#ifdef __GLIBC__
    // The heap of each drawing thread would otherwise grow by one system call for every page of memory.
    mallopt(M_TOP_PAD, 512 << 10);
#endif
}

/// A remembered player is through the start scene in a few steps. Taking them before the window opens spares
/// them a title that would only flash by.
void hurryThroughStart(Game& game) {
    constexpr int mostSteps = 12;
    for (int step = 0; step < mostSteps && !game.inGameScene(); ++step) game.step();
}

/// On the terminal, and in a window for a player who started the game from a desktop.
int turnAway(Log& log, const std::string& folder, int argc, char** argv) {
    log.write("游戏已在运行。 Morvane is already running on " + folder);
    if (hasDisplay()) {
        const QGuiApplication app(argc, argv);
        AlreadyRunningNotice(QString::fromStdString("游戏已在运行。\n" + folder)).run();
    }
    return EXIT_FAILURE;
}

int play(Log& log, int argc, char** argv) {
    const std::string folder = makeDataFolder();
    const FolderLock lock(folder);
    if (lock.heldByAnother()) return turnAway(log, folder, argc, argv);

    tuneLibraries();
    const QGuiApplication app(argc, argv);
    SystemClock clock;
    SeededRandom random(QRandomGenerator::system()->generate64());
    FileSystem files;
    PlatformServices services(folder, log);
    Game game({clock, random, log, files, folder, services.installer()});
    hurryThroughStart(game);
    return Host(game).run();
}

} // namespace
} // namespace morvane

int main(int /*argc*/, char** argv) {
    morvane::ConsoleLog log;
    try {
        // The game has no command line, so Qt is given only the program's name.
        return morvane::play(log, 1, argv);
    } catch (const std::exception& error) {
        log.write(error.what());
        return EXIT_FAILURE;
    }
}
