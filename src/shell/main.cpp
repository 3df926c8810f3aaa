#include "platform/data_folder.h"
#include "scene/game.h"
#include "shell/host.h"
#include "shell/leaving_notice.h"
#include "shell/platform_services.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <malloc.h>

#include <optional>
#include <system_error>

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
int leave(Log& log, const LeavingNotice::Texts& texts, int argc, char** argv) {
    log.write((texts.message + "\n" + texts.advice).toStdString());
    if (hasDisplay()) {
        const QGuiApplication app(argc, argv);
        LeavingNotice(texts).run();
    }
    return EXIT_FAILURE;
}

int turnAway(Log& log, const std::string& folder, int argc, char** argv) {
    log.write("Morvane is already running on " + folder);
    return leave(log,
                 {"Morvane 已在运行", QString::fromStdString("游戏已在运行。\n" + folder),
                  "请关闭此窗口，回到已打开的游戏。"},
                 argc, argv);
}

int refuseFolder(Log& log, const std::string& folder, const std::system_error& error, int argc, char** argv) {
    log.write(std::string("The data folder cannot be used: ") + error.what());
    const FolderTrouble trouble = folderTrouble(error.code());
    return leave(log,
                 {"Morvane 无法启动", QString::fromStdString(trouble.news + "\n" + folder),
                  QString::fromStdString(trouble.advice)},
                 argc, argv);
}

int refuseLink(Log& log, const StrayLink& link, int argc, char** argv) {
    log.write("A file of the game's is a link to nowhere or out of the data folder: " + link.path + " -> " +
              link.target);
    const FolderTrouble trouble = linkTrouble(link);
    return leave(
        log,
        {"Morvane 无法启动", QString::fromStdString(trouble.news), QString::fromStdString(trouble.advice)},
        argc, argv);
}

int play(Log& log, int argc, char** argv) {
    const std::string folder = dataFolderPath();
    std::optional<FolderLock> lock;
    try {
        makeDataFolder();
        lock.emplace(folder);
        if (!lock->heldByAnother()) lock->checkWritable();
    } catch (const std::system_error& error) {
        return refuseFolder(log, folder, error, argc, argv);
    }
    if (lock->heldByAnother()) return turnAway(log, folder, argc, argv);
    if (const auto link = strayLink(folder, dataFileNames())) return refuseLink(log, *link, argc, argv);

    tuneLibraries();
    const QGuiApplication app(argc, argv);
    SystemClock clock;
    SeededRandom random(QRandomGenerator::system()->generate64());
    FileSystem files;
    files.reachThrough(folder, lock->descriptor());
    PlatformServices services(folder, log);
    Game game({clock, random, log, files, folder, services.installer(), services.notices(),
               [&services] { return services.laterNotices(); }});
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
