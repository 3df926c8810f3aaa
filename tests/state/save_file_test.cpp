#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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

TEST_F(Saving, AProcessKilledAtAnyMomentLeavesASave) {
    SeededRandom chance(3);
    for (int round = 0; round < 40; ++round) {
        const Long before = stones();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) saveStones(stones() + 1);
        usleep(chance.range(0, 20'000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        relaunch();
        ASSERT_EQ(notice(), "");
        ASSERT_GE(stones(), before);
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
    std::filesystem::create_directory(path + ".tmp");
    saveStones(2);
    EXPECT_THAT(notice(), HasSubstr("保存失败"));
    EXPECT_THAT(game.log.text, HasSubstr("Saving failed"));
    game.call("PlayerSaveProgress.dismissNotice");
    saveStones(3);
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(game.engine().quitRequested);
    EXPECT_EQ(game.files.read(path), before);

    std::filesystem::remove(path + ".tmp");
    game.restart();
    EXPECT_EQ(stones(), 3);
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

    game.files.write(path, "morvane-save 2 future");
    expectRefusal("更新版本");
    EXPECT_EQ(game.files.read(path), "morvane-save 2 future");

    game.files.remove(path);
    std::filesystem::create_symlink(path, path);
    expectRefusal("无法打开");
    EXPECT_TRUE(std::filesystem::is_symlink(path));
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
