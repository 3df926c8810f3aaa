#include "platform/data_folder.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/json_writer.h"
#include "state/save/save_codec.h"
#include "support/test_game.h"
#include "support/test_service.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <system_error>

namespace morvane {
namespace {

using testing::HasSubstr;

/// Fails its operations from a chosen one on; a failing write leaves half of its bytes behind.
class FailingFiles final : public FileSystem {
public:
    std::optional<std::string> read(const std::string& path) override {
        count();
        return FileSystem::read(path);
    }
    void write(const std::string& path, std::string_view bytes) override {
        FileSystem::write(path, bytes.substr(0, bytes.size() / 2));
        count();
        FileSystem::write(path, bytes);
    }
    void rename(const std::string& from, const std::string& to) override {
        count();
        FileSystem::rename(from, to);
    }
    void remove(const std::string& path) override {
        count();
        FileSystem::remove(path);
    }
    void flushFolderOf(const std::string& path) override {
        count();
        FileSystem::flushFolderOf(path);
    }

    int operationsLeft = 0;

private:
    void count() {
        if (operationsLeft-- <= 0) throw std::system_error(ENOSPC, std::generic_category());
    }
};

/// Makes a folder refuse new names, even to the superuser, who pays no heed to its mode but does to the
/// immutable flag. Gives what undoes it.
std::function<void()> makeReadOnly(const std::string& folder) {
    namespace fs = std::filesystem;
    const auto setImmutable = [folder](bool immutable) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        ::close(descriptor);
    };
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    setImmutable(true);
    EXPECT_NE(::mkdir((folder + "/probe").c_str(), 0700), 0) << "The folder cannot be made read-only here";
    return [folder, setImmutable] {
        setImmutable(false);
        fs::permissions(folder, fs::perms::owner_all);
    };
}

struct Saving : testing::Test {
    static void saveStones(Long count) {
        player().money.xingShi = count;
        saveGame();
    }

    static Long stones() { return player().money.xingShi; }

    void relaunch() {
        game.kill();
        game.launch();
    }

    /// Stops the game and leaves its data folder empty, as a new device's.
    void emptyFolder() {
        game.kill();
        std::filesystem::remove_all(game.folder.path());
        std::filesystem::create_directory(game.folder.path());
    }

    /// A game on a new folder that has saved twice: a save and a fallback that differ.
    void twoSaves() {
        emptyFolder();
        game.launch();
        saveStones(1);
        saveStones(2);
    }

    std::string notice() {
        return game.shown("PlayerSaveProgress.noticeGo") ? game.text("PlayerSaveProgress.noticeText") : "";
    }

    TestGame game;
    const std::string path = game.folder.path() + "/saveData.vardenix";
    const std::string fallback = path + ".previous";
};

TEST_F(Saving, PauseAndLossOfFocusSaveAndStampTheTime) {
    for (const auto leave : {&Game::loseFocus, &Game::pause}) {
        game.clock.passInPlay(1);
        const Long count = player().money.xingShi += 7;
        (game.game().*leave)();
        relaunch();
        EXPECT_EQ(stones(), count);
        EXPECT_EQ(player().logoutTime, game.clock.now());
        EXPECT_EQ(notice(), "");
    }
}

// The child tells of each save that it has finished. The one under way when it dies may have landed or not.
TEST_F(Saving, AProcessKilledAtAnyMomentLeavesItsLastSaveOrTheOneAfter) {
    SeededRandom chance(3);
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe2(pipe.data(), O_NONBLOCK), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) {
            saveStones(stones() + 1);
            const Long saved = stones();
            if (::write(pipe[1], &saved, sizeof saved) != sizeof saved) std::_Exit(1);
        }
        usleep(chance.range(0, 20'000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Long finished = stones();
        for (Long told = 0; ::read(pipe[0], &told, sizeof told) == sizeof told;) finished = told;
        ::close(pipe[0]);
        ::close(pipe[1]);

        relaunch();
        ASSERT_EQ(notice(), "");
        ASSERT_THAT(stones(), testing::AnyOf(finished, finished + 1)) << round;
    }
    EXPECT_GT(stones(), 0);
}

TEST_F(Saving, AFailureAtEachOperationLeavesTheOldSaveOrTheNew) {
    player().money.xingShi = 2;
    const std::string bytes = encodeSave(player());
    FailingFiles files;
    int failures = 0;
    for (; files.operationsLeft <= 0; ++failures) {
        saveStones(1);
        files.operationsLeft = failures;
        try {
            SaveFile(files, game.log, game.folder.path()).store(bytes);
        } catch (const std::system_error&) {
        }
        relaunch();
        EXPECT_THAT(stones(), testing::AnyOf(1, 2));
        EXPECT_EQ(notice(), "");
    }
    EXPECT_GE(failures, 5);
    EXPECT_EQ(stones(), 2);
}

TEST_F(Saving, AFailingSaveIsToldOnceAndTriedAgain) {
    saveStones(1);
    const auto before = game.files.read(path);
    game.files.fullFor = path;
    saveStones(2);
    EXPECT_THAT(notice(), HasSubstr("保存失败"));
    EXPECT_THAT(game.log.text, HasSubstr("Saving failed"));
    game.call("PlayerSaveProgress.dismissNotice");
    saveStones(3);
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(game.engine().quitRequested);
    EXPECT_EQ(game.files.read(path), before);

    game.files.fullFor = "";
    game.restart();
    EXPECT_EQ(stones(), 3);
}

// A save that cannot be written leaves the old one, and the player knows; one that can is written as a new
// file of the player's own, whatever was planted in its way. Nothing outside the save is written over.
TEST_F(Saving, SavingUnderAttackLeavesTheOldSaveOrTheNewAndNothingElse) {
    using Undo = std::function<void()>;
    const std::string victim = game.folder.path() + "/victim";
    const std::string temporary = path + ".tmp";
    struct Attack {
        const char* name;
        std::function<Undo()> make;
        bool saves;
    };
    const std::vector<Attack> attacks{
        {"a full disk",
         [&] {
             // Past this size, a write fails as on a full disk, and the game lives on.
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             const rlimit small{encodeSave(player()).size() / 2, limit.rlim_max};
             setrlimit(RLIMIT_FSIZE, &small);
             return [limit] { setrlimit(RLIMIT_FSIZE, &limit); };
         },
         false},
        {"a read-only folder", [this] { return makeReadOnly(game.folder.path()); }, false},
        {"a link planted as the temporary file",
         [&] {
             std::filesystem::create_symlink(victim, temporary);
             return Undo([] {});
         },
         true},
        {"a folder planted as the temporary file",
         [&] {
             std::filesystem::create_directories(temporary + "/inside");
             return Undo([] {});
         },
         true},
        {"a folder planted as the fallback's temporary file",
         [&] {
             std::filesystem::create_directories(fallback + ".tmp/inside");
             return Undo([] {});
         },
         true},
        {"a temporary file left open to all",
         [&] {
             game.files.write(temporary, "stale");
             std::filesystem::permissions(temporary, std::filesystem::perms::all);
             return Undo([] {});
         },
         true},
    };
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.name);
        saveStones(1);
        game.files.write(victim, "not the save");
        const Undo undo = attack.make();
        saveStones(2);
        const std::string told = notice();
        undo();

        EXPECT_THAT(told,
                    attack.saves ? testing::Matcher<std::string>(testing::IsEmpty()) : HasSubstr("保存失败"));
        game.call("PlayerSaveProgress.dismissNotice");
        relaunch();
        EXPECT_EQ(stones(), attack.saves ? 2 : 1);
        EXPECT_EQ(notice(), "");
        EXPECT_TRUE(game.files.read(victim) == "not the save") << "The save was written into another file";
        struct stat status {};
        ASSERT_EQ(::lstat(path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600);
    }
}

TEST_F(Saving, ARecordThatWouldNotLoadIsNotWritten) {
    saveStones(1);
    player() = {};
    saveGame();
    EXPECT_THAT(notice(), HasSubstr("数据异常"));
    game.restart();
    EXPECT_EQ(stones(), 1);
    EXPECT_EQ(notice(), "");
}

TEST_F(Saving, DamagedFilesAreSetAsideAndNeverOverwritten) {
    saveStones(1);
    saveStones(2);
    game.files.write(path, "first");
    relaunch();
    EXPECT_EQ(stones(), 1);
    EXPECT_THAT(notice(), testing::AllOf(HasSubstr("备份恢复"), HasSubstr(path + ".damaged-1")));
    relaunch();
    EXPECT_EQ(stones(), 1);
    EXPECT_EQ(notice(), "");

    game.files.write(path, "second");
    game.files.write(fallback, "");
    relaunch();
    EXPECT_EQ(stones(), 0);
    EXPECT_THAT(notice(), HasSubstr("新的游戏"));
    game.restart();
    EXPECT_EQ(game.files.read(path + ".damaged-1"), "first");
    EXPECT_EQ(game.files.read(path + ".damaged-2"), "second");
    EXPECT_EQ(game.files.read(path + ".damaged-3"), "");
}

// What lies at either name in place of a save is kept aside, as it is, and the other file is played. None of
// it may hold up the start: a pipe waits for a writer, and a device may never end.
TEST_F(Saving, WhatCannotBeASaveIsSetAsideForTheOtherFile) {
    using Plant = std::function<void(const std::string& at, const std::string& save)>;
    const auto bytes = [this](std::string_view content) {
        return [this, content = std::string(content)](const std::string& at, const std::string&) {
            game.files.write(at, content);
        };
    };
    const auto flipped = [this](std::size_t position, char bit) {
        return [this, position, bit](const std::string& at, std::string save) {
            save.at(position) ^= bit;
            game.files.write(at, save);
        };
    };
    const std::string padded = sealSave(writeJson(player()) + std::string(std::size_t{17} << 20, ' '));
    struct Attack {
        const char* name;
        Plant plant;
        bool newer = false; ///< At the save, that stops the game, as below.
    };
    const std::vector<Attack> attacks{
        {"cut to nothing", bytes("")},
        {"cut short",
         [this](const std::string& at, const std::string& save) {
             game.files.write(at, save.substr(0, save.size() / 2));
         }},
        {"one bit flipped in the checksum", flipped(20, 0x01)},
        {"one bit flipped in the record", flipped(200, 0x08)},
        {"a pipe",
         [](const std::string& at, const std::string&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const std::string& at, const std::string&) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a folder",
         [](const std::string& at, const std::string&) { std::filesystem::create_directory(at); }},
        {"a link that leads to itself",
         [](const std::string& at, const std::string&) { std::filesystem::create_symlink(at, at); }},
        {"one bit that makes the format 3", flipped(13, 0x02)},
        {"one bit that makes the format 5", flipped(13, 0x04)},
        {"one bit that makes the format 9", flipped(13, 0x08)},
        {"one bit that makes the format 10 and more", flipped(14, 0x10)},
        {"one bit flipped in the end of the first line", flipped(23, 0x01)},
        {"a sound save of an unheard-of size", bytes(padded)},
        {"of a newer format", bytes("morvane-save 2 future"), true},
        {"of a format too large to count", bytes("morvane-save 99999999999 future"), true},
    };
    for (const bool atFallback : {false, true}) {
        for (const Attack& attack : attacks) {
            SCOPED_TRACE(std::string(attack.name) + (atFallback ? " at the fallback" : " at the save"));
            if (attack.newer && !atFallback) continue;
            twoSaves();
            const std::string& at = atFallback ? fallback : path;
            const std::string save = *game.files.read(at);
            game.files.remove(at);
            attack.plant(at, save);
            const auto kind = std::filesystem::symlink_status(at).type();

            alarm(60); // Should the start hang, this ends the test.
            relaunch();
            alarm(0);
            EXPECT_EQ(stones(), atFallback ? 2 : 1);
            EXPECT_THAT(notice(), HasSubstr(atFallback ? "存档完好" : "已从上一次的备份恢复"));
            EXPECT_THAT(notice(), HasSubstr(path + ".damaged-1"));
            EXPECT_EQ(std::filesystem::symlink_status(path + ".damaged-1").type(), kind);
            saveStones(3);
            relaunch();
            EXPECT_EQ(stones(), 3);
            EXPECT_EQ(std::filesystem::symlink_status(path + ".damaged-1").type(), kind);
            EXPECT_EQ(notice(), "");
        }
    }
}

// The account and the preferences get the save's care. Damaged, the one would cost a guest their key and user
// id, the other the day's sign-in and VIP income. Whatever lies at either name, or at its copy's, is kept
// aside as it is, the other copy is read, and the player is told; no new sign-in is asked for.
TEST(LesserFiles, WhatCannotBeReadIsSetAsideForTheCopyBesideIt) {
    using Plant = std::function<void(const std::string& at, const std::string& sound)>;
    const auto bytes = [](std::string_view content) {
        return [content = std::string(content)](const std::string& at, const std::string&) {
            FileSystem().write(at, content);
        };
    };
    const std::vector<std::pair<const char*, Plant>> attacks{
        {"cut to nothing", bytes("")},
        {"cut in half",
         [](const std::string& at, const std::string& sound) {
             FileSystem().write(at, sound.substr(0, sound.size() / 2));
         }},
        {"rubbish", bytes("<html>502</html>")},
        // Still valid JSON. In the account, the bit is one of the guest key's; in the scrambled preferences,
        // of the last value.
        {"one bit flipped",
         [](const std::string& at, std::string sound) {
             const std::size_t key = sound.find("\"guestKey\":\"");
             sound.at(key == std::string::npos ? sound.size() - 3 : key + 13) ^= 0x01;
             FileSystem().write(at, sound);
         }},
        {"of an unheard-of size",
         [](const std::string& at, const std::string& sound) {
             FileSystem().write(at, sound + std::string(std::size_t{17} << 20, ' '));
         }},
        {"a pipe",
         [](const std::string& at, const std::string&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const std::string& at, const std::string&) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a link that leads to itself",
         [](const std::string& at, const std::string&) { std::filesystem::create_symlink(at, at); }},
        {"a folder", [](const std::string& at,
                        const std::string&) { std::filesystem::create_directories(at + "/inside"); }},
    };
    const std::pair<const char*, const char*> files[]{{"account", "账号记录"}, {"preferences", "本机设置"}};
    TestService service;
    for (const auto& [file, subject] : files) {
        for (const bool atCopy : {false, true}) {
            for (const auto& [attack, plant] : attacks) {
                SCOPED_TRACE(std::string(attack) + (atCopy ? " at the copy of " : " at ") + file);
                TestGame game(service);
                game.awaitAnswers();
                const std::string user = game.userId();
                const std::string path = game.folder.path() + "/" + file;
                const std::string at = atCopy ? path + ".previous" : path;
                game.close();
                ASSERT_TRUE(game.files.read(at).has_value());
                const std::string sound = *game.files.read(at);
                game.files.remove(at);
                plant(at, sound);
                const auto kind = std::filesystem::symlink_status(at).type();

                const std::size_t sent = game.transport.sent.size();
                alarm(60); // Should the start hang, this ends the test.
                game.launch();
                game.awaitAnswers();
                alarm(0);
                const auto& requests = game.transport.sent;
                const auto signIns = std::count_if(
                    requests.begin() + std::ptrdiff_t(sent), requests.end(),
                    [](const HttpRequest& request) { return request.url.ends_with("/api/accounts/guest"); });
                EXPECT_EQ(signIns, 0);
                EXPECT_EQ(game.userId(), user);
                EXPECT_EQ(game.engine().prefs.getInt(playTimeCheckPassedKey), 1);
                const std::string notice = game.text("PlayerSaveProgress.noticeText");
                EXPECT_TRUE(game.shown("PlayerSaveProgress.noticeGo"));
                EXPECT_THAT(notice,
                            HasSubstr(std::string(subject) + (atCopy ? "完好，但上一次的备份无法读取"
                                                                     : "已损坏，已从上一次的备份恢复")));
                EXPECT_THAT(notice, HasSubstr(path + ".damaged-1"));
                EXPECT_EQ(std::filesystem::symlink_status(path + ".damaged-1").type(), kind);

                game.restart();
                game.awaitAnswers();
                EXPECT_FALSE(game.shown("PlayerSaveProgress.noticeGo"));
                EXPECT_EQ(game.userId(), user);
                EXPECT_EQ(std::filesystem::symlink_status(path + ".damaged-1").type(), kind);
            }
        }
    }
}

// Before their checksum, the files were what now follows its line.
TEST(LesserFiles, WrittenBeforeTheirChecksumStillRead) {
    TestService service;
    TestGame game(service);
    game.awaitAnswers();
    const std::string user = game.userId();
    game.close();
    for (const char* file : {"account", "preferences"}) {
        const std::string path = game.folder.path() + "/" + file;
        const std::string sealed = *game.files.read(path);
        ASSERT_THAT(sealed, testing::StartsWith(std::string("morvane-") + file + " 1 "));
        for (const std::string& at : {path, path + ".previous"})
            game.files.write(at, sealed.substr(sealed.find('\n') + 1));
    }
    game.launch();
    game.awaitAnswers();
    EXPECT_EQ(game.userId(), user);
    EXPECT_EQ(game.engine().prefs.getInt(playTimeCheckPassedKey), 1);
    EXPECT_FALSE(game.shown("PlayerSaveProgress.noticeGo"));
}

// Four of the first line's bits name a newer format when flipped, yet the record behind them is as sound as
// ever. Without a fallback, that record is read.
TEST_F(Saving, EveryBitOfTheFirstLineFlippedInTurnStillReachesTheGame) {
    saveStones(1);
    saveStones(2);
    const std::string save = *game.files.read(path);
    const std::string previous = *game.files.read(fallback);
    const std::size_t bits = (save.find('\n') + 1) * 8;
    ASSERT_EQ(bits, 192U);
    for (const bool withFallback : {true, false}) {
        for (std::size_t bit = 0; bit < bits; ++bit) {
            SCOPED_TRACE(testing::Message()
                         << "bit " << bit << (withFallback ? " beside a fallback" : " alone"));
            std::string flipped = save;
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
            emptyFolder();
            game.files.write(path, flipped);
            if (withFallback) game.files.write(fallback, previous);
            game.launch();
            ASSERT_EQ(stones(), withFallback ? 1 : 2);
            EXPECT_THAT(notice(), HasSubstr(withFallback ? "存档已损坏，已从上一次的备份恢复。"
                                                         : "存档的第一行已损坏，其余部分完好，已照常读取。"));
            EXPECT_EQ(game.files.read(path + ".damaged-1"), flipped);
            relaunch();
            EXPECT_EQ(stones(), withFallback ? 1 : 2);
            EXPECT_EQ(notice(), "");
        }
    }
}

// Until the record behind a damaged first line is saved anew, the next start must still find it, wherever a
// kill falls.
TEST_F(Saving, AKillWhileTheFirstLineIsMendedLosesNothing) {
    saveStones(2);
    std::string flipped = *game.files.read(path);
    flipped[13] = static_cast<char>(flipped[13] ^ 0x02);
    for (int changes = 0;; ++changes) {
        SCOPED_TRACE(testing::Message() << "kill after " << changes << " changes");
        emptyFolder();
        game.files.write(path, flipped);
        game.files.stopAfter(changes);
        game.launch();
        const bool stopped = game.files.stopped();
        relaunch();
        ASSERT_EQ(stones(), 2);
        if (!stopped) break;
        ASSERT_LT(changes, 120); // A bound on the loop, well above the changes that a start makes.
    }
}

// A damaged first line that the disk did not let be mended stays at the save's name; the next save replaces
// it, and never makes it the fallback.
TEST_F(Saving, AFirstLineThatCannotBeMendedNeverBecomesTheFallback) {
    saveStones(2);
    std::string flipped = *game.files.read(path);
    flipped[13] = static_cast<char>(flipped[13] ^ 0x02);
    game.files.remove(fallback);
    game.files.write(path, flipped);
    game.files.fullFor = path + ".tmp";
    relaunch();
    EXPECT_EQ(stones(), 2);
    EXPECT_EQ(game.files.read(path), flipped);
    game.files.fullFor = "";
    saveStones(3);
    relaunch();
    EXPECT_EQ(stones(), 3);
    EXPECT_EQ(notice(), "");
}

// A player may have linked the save to a file elsewhere. It is read there, but a save replaces the link.
TEST_F(Saving, ALinkToASoundSaveIsReadButNeverWrittenThrough) {
    saveStones(1);
    const std::string elsewhere = game.folder.path() + "/elsewhere";
    std::filesystem::rename(path, elsewhere);
    std::filesystem::create_symlink(elsewhere, path);
    relaunch();
    EXPECT_EQ(stones(), 1);
    EXPECT_EQ(notice(), "");

    const auto linked = game.files.read(elsewhere);
    saveStones(2);
    EXPECT_EQ(game.files.read(elsewhere), linked);
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    relaunch();
    EXPECT_EQ(stones(), 2);
}

// The game keeps to the folder that it locked. Moved, the folder takes the game's saves with it, and a second
// game at the old name has a folder, a lock and a save of its own.
TEST_F(Saving, AFolderMovedUnderARunningGameTakesTheGameAlong) {
    saveStones(1);
    const std::string folder = game.folder.path();
    const std::string moved = folder + "-moved";
    std::filesystem::rename(folder, moved);
    std::filesystem::create_directory(folder);
    const FolderLock second(folder);
    EXPECT_FALSE(second.heldByAnother());
    FileSystem().write(path, "the second game's save");

    saveStones(2);
    game.engine().prefs.setInt("moved", 1);
    EXPECT_EQ(notice(), "");
    EXPECT_TRUE(FileSystem().read(path) == "the second game's save");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "A file of the first game's came to the second";

    game.kill();
    std::filesystem::remove_all(folder);
    std::filesystem::rename(moved, folder);
    game.launch();
    EXPECT_EQ(stones(), 2);
    EXPECT_EQ(game.engine().prefs.getInt("moved"), 1);
    EXPECT_EQ(notice(), "");
}

// A link whose file is missing, as on a disk that is not mounted, is no damage: the save may well come back.
// The shell refuses to start on it; a game that reads it all the same stops, and writes nothing in its place.
TEST_F(Saving, ALinkToNowhereStopsTheGameAndStays) {
    const std::string unmounted = game.folder.path() + "-unmounted/saveData.vardenix";
    for (const bool atFallback : {false, true}) {
        SCOPED_TRACE(atFallback ? "at the fallback" : "at the save");
        twoSaves();
        const std::string& at = atFallback ? fallback : path;
        const std::string other = *game.files.read(atFallback ? path : fallback);
        game.files.remove(at);
        std::filesystem::create_symlink(unmounted, at);

        relaunch();
        EXPECT_THAT(notice(), HasSubstr("无法打开存档"));
        saveGame();
        game.call("PlayerSaveProgress.dismissNotice");
        EXPECT_TRUE(game.engine().quitRequested);
        game.close();
        EXPECT_EQ(std::filesystem::read_symlink(at), unmounted);
        EXPECT_EQ(game.files.read(atFallback ? path : fallback), other);
        EXPECT_FALSE(game.files.exists(path + ".damaged-1"));
        game.launch();
    }
}

TEST_F(Saving, AMissingSaveComesBackFromTheFallbackWithItsTime) {
    saveStones(1);
    saveStones(2);
    const DateTime saved = game.clock.now();
    game.files.remove(path);
    game.clock.advance(2);
    relaunch();
    EXPECT_EQ(stones(), 1);
    EXPECT_EQ(player().logoutTime, saved);
    EXPECT_THAT(notice(), HasSubstr("没有找到存档"));
}

TEST_F(Saving, ANewerOrUnopenableSaveStopsTheGameUntouched) {
    saveStones(1);
    const auto fallbackBefore = game.files.read(fallback);
    const auto expectRefusal = [&](const char* explanation) {
        relaunch();
        EXPECT_THAT(notice(), HasSubstr(explanation));
        game.play(6);
        saveGame();
        game.call("PlayerSaveProgress.dismissNotice");
        EXPECT_TRUE(game.engine().quitRequested);
        game.game().pause();
        EXPECT_EQ(game.files.read(fallback), fallbackBefore);
    };

    // A newer format that is one bit from this one, but whose checksum is not this one's; and a newer game's
    // save that seals its body as this one does.
    const std::string body = writeJson(player());
    const std::string three = "morvane-save 3 00000000\n" + body;
    const std::string sealed = "morvane-save 2" + sealSave(body).substr(std::string("morvane-save 1").size());
    for (const std::string& newer : {std::string("morvane-save 2 future"),
                                     std::string("morvane-save 99999999999 future"), three, sealed}) {
        game.files.write(path, newer);
        expectRefusal("更新版本");
        EXPECT_EQ(game.files.read(path), newer);
    }

    game.files.write(path, "cannot be read");
    game.files.unreadable = path;
    expectRefusal("无法打开");
    game.files.unreadable = "";
    EXPECT_EQ(game.files.read(path), "cannot be read");
}

TEST_F(Saving, ADamagedSaveStaysInPlaceWhenItsFallbackStopsTheGame) {
    game.files.write(path, "damaged");
    game.files.write(fallback, "morvane-save 2 future");
    relaunch();
    EXPECT_THAT(notice(), HasSubstr("未作任何改动"));
    EXPECT_EQ(game.files.read(path), "damaged");
}

TEST_F(Saving, OnlyASoundDownloadIsInstalledAndNothingSavesAfterIt) {
    saveStones(1);
    const std::string uploaded = PlayerSaveProgress::single->savedBytes();
    EXPECT_THROW(PlayerSaveProgress::single->install("<html>502</html>"), DamagedSave);
    saveStones(2);
    EXPECT_NE(PlayerSaveProgress::single->savedBytes(), uploaded);

    PlayerSaveProgress::single->install(uploaded);
    saveStones(3);
    game.restart();
    EXPECT_EQ(stones(), 1);
}

} // namespace
} // namespace morvane
