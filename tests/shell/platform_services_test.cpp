// The service inside the game, as the real app starts it.
#include "platform/data_folder.h"
#include "services/server/service.h"
#include "services/server/storage/database.h"
#include "shell/platform_services.h"
#include "support/caller_from.h"
#include "support/test_device.h"
#include "support/test_game.h"
#include "support/test_service.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace morvane {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

struct EmbeddedService : testing::Test {
    static bool isDatabase(const std::string& path) {
        const auto bytes = FileSystem().read(path);
        return bytes && bytes->starts_with(std::string_view("SQLite format 3\0", 16));
    }
    std::string notices(const PlatformServices& services) {
        std::string all;
        for (const std::string& notice : services.notices()) all += notice + "\n";
        return all;
    }

    const TemporaryFolder folder, elsewhere;
    const std::string database = folder.path() + "/services.db";
    const std::string outside = elsewhere.path() + "/outside";
    MemoryLog log;
};

// What lies at the database's name is kept aside as it is, and the service starts on a new database. Nothing
// outside the data folder is written.
TEST_F(EmbeddedService, WhatCannotBeItsDatabaseIsSetAsideForANewOne) {
    const std::vector<std::pair<const char*, std::function<void()>>> plants{
        {"a link to a file elsewhere", [&] { fs::create_symlink(outside, database); }},
        {"a link to a database elsewhere",
         [&] {
             { const PlatformServices first(elsewhere.path(), log); }
             fs::rename(elsewhere.path() + "/services.db", outside);
             fs::create_symlink(outside, database);
         }},
        {"rubbish", [&] { FileSystem().write(database, std::string(8192, 'x')); }},
        {"a folder", [&] { fs::create_directory(database); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        for (const fs::path& path : {fs::path(folder.path()), fs::path(elsewhere.path())}) {
            fs::remove_all(path);
            fs::create_directory(path);
        }
        FileSystem().write(outside, "");
        plant();
        const auto kind = fs::symlink_status(database).type();
        const auto before = FileSystem().read(outside);
        {
            const PlatformServices services(folder.path(), log);
            EXPECT_NE(services.embeddedAddress(), "");
            EXPECT_THAT(notices(services), HasSubstr("已换用新的数据库"));
            EXPECT_THAT(notices(services), HasSubstr(database + ".damaged-1"));
        }
        EXPECT_EQ(FileSystem().read(outside), before);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(database)));
        EXPECT_TRUE(isDatabase(database));
        EXPECT_EQ(fs::symlink_status(database + ".damaged-1").type(), kind);

        const PlatformServices again(folder.path(), log);
        EXPECT_NE(again.embeddedAddress(), "");
        EXPECT_THAT(again.notices(), testing::IsEmpty());
    }
}

// Random bytes over the page of the accounts table, as a bad sector or a torn write would leave them, with
// the file's header and its schema sound, so that the database still opens. The database is closed meanwhile,
// or its journal holds the page.
void damageAccountsPage(const std::string& database) {
    Long page = 0, size = 0;
    {
        server::Database sound(database);
        sound.run("PRAGMA wal_checkpoint(TRUNCATE)");
        page = server::integerOf(
            sound.run("SELECT rootpage FROM sqlite_schema WHERE name = 'accounts'").at(0).at(0));
        size = server::integerOf(sound.run("PRAGMA page_size").at(0).at(0));
    }
    std::string bytes = *FileSystem().read(database);
    std::mt19937 random(7);
    for (Long i = 0; i < size; ++i) bytes.at((page - 1) * size + i) = static_cast<char>(random());
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((page - 1) * size);
    file.write(bytes.data() + (page - 1) * size, size);
}

// Damage inside a database that opens is found at the start, and it is set aside as any other damage is.
TEST_F(EmbeddedService, ADamagedPageIsFoundAtTheStart) {
    {
        const PlatformServices first(folder.path(), log);
        CallerFrom(first.embeddedAddress(), 2).registerAs("旅人", "open sesame");
    }
    damageAccountsPage(database);
    const PlatformServices services(folder.path(), log);
    EXPECT_NE(services.embeddedAddress(), "");
    EXPECT_THAT(notices(services), HasSubstr("已换用新的数据库"));
    EXPECT_TRUE(fs::exists(database + ".damaged-1"));
    CallerFrom(services.embeddedAddress(), 2).becomeGuest();
}

// Damage that the running service meets is set aside as at the start, the service goes on over a new database
// at the same address, and the game is told.
TEST_F(EmbeddedService, DamageMetWhileItRunsIsSetAsideAndTheServiceStartsAnew) {
    PlatformServices services(folder.path(), log);
    CallerFrom(services.embeddedAddress(), 2).registerAs("旅人", "open sesame");
    damageAccountsPage(database);
    const CallerFrom::Answer met =
        CallerFrom(services.embeddedAddress(), 2)
            .post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "open sesame"}});
    EXPECT_EQ(met.status, 503);
    const std::vector<std::string> told = services.laterNotices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told.at(0), HasSubstr("已换用新的数据库"));
    EXPECT_THAT(told.at(0), HasSubstr(database + ".damaged-1"));
    EXPECT_THAT(services.laterNotices(), testing::IsEmpty());
    EXPECT_TRUE(fs::exists(database + ".damaged-1"));

    CallerFrom guest(services.embeddedAddress(), 2);
    guest.becomeGuest();
    EXPECT_EQ(guest
                  .post("/api/rows/find", {{"class", "Version"},
                                           {"where", wire::Json::array()},
                                           {"order", wire::Json::array()},
                                           {"limit", 1}})
                  .status,
              200);
    EXPECT_THAT(services.laterNotices(), testing::IsEmpty());
}

// What was set aside before stays as it is, be it a journal alone whose database has gone since.
TEST_F(EmbeddedService, NothingSetAsideBeforeIsReplaced) {
    FileSystem().write(database + ".damaged-1-wal", "earlier");
    FileSystem().write(database, "damaged");
    FileSystem().write(database + "-wal", "later");
    EXPECT_EQ(server::setDatabaseAside(database), database + ".damaged-2");
    EXPECT_EQ(FileSystem().read(database + ".damaged-1-wal"), "earlier");
    EXPECT_EQ(FileSystem().read(database + ".damaged-2-wal"), "later");
    EXPECT_EQ(FileSystem().read(database + ".damaged-2"), "damaged");
}

// Links at the names of its journals hold nothing of the database, and nothing is written through them.
TEST_F(EmbeddedService, LinksAtItsJournalsAreNeverWrittenThrough) {
    { const PlatformServices first(folder.path(), log); }
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        FileSystem().write(outside + journal, "");
        fs::remove(database + journal);
        fs::create_symlink(outside + journal, database + journal);
    }
    {
        const PlatformServices services(folder.path(), log);
        EXPECT_NE(services.embeddedAddress(), "");
        EXPECT_THAT(services.notices(), testing::IsEmpty());
        server::Database(database).run("CREATE TABLE probe (x)");
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        EXPECT_EQ(FileSystem().read(outside + journal), "") << journal;
        EXPECT_FALSE(fs::is_symlink(database + journal)) << journal;
    }
    EXPECT_FALSE(fs::exists(database + ".damaged-1"));
}

// A full disk or a database that another program holds leaves the database as it is for a later try, and
// the player is told which, since what to do differs. Once the cause is gone, a try starts the service in the
// same run. Each case runs in a child, which may mount a small disk of its own at the data folder.
TEST_F(EmbeddedService, ThatCannotStartSaysWhyAndStartsOnceTheCauseIsGone) {
    const std::string filler = folder.path() + "/filler";
    sqlite3* other = nullptr;
    struct Cause {
        const char* name;
        std::function<bool()> make;
        std::function<void()> undo;
        const char* told;
    };
    const std::vector<Cause> causes{
        {"a full disk",
         [&] {
             if (::unshare(CLONE_NEWNS) != 0 ||
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=1m") != 0)
                 return false;
             std::signal(SIGXFSZ, SIG_IGN);
             try {
                 FileSystem().write(filler, std::string(std::size_t{2} << 20, 'x'));
             } catch (const std::system_error& error) {
                 return error.code().value() == ENOSPC;
             }
             return false;
         },
         [&] { ::unlink(filler.c_str()); }, "磁盘已满"},
        {"a database locked by another program",
         [&] {
             { const PlatformServices first(folder.path(), log); }
             return sqlite3_open(database.c_str(), &other) == SQLITE_OK &&
                    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
         },
         [&] { sqlite3_close(other); }, "另一个程序占用"},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        const pid_t child = fork();
        if (child == 0) {
            if (!cause.make()) std::_Exit(100);
            PlatformServices services(folder.path(), log);
            int failures = services.address() != "" ? 1 : 0;
            failures |= services.trouble().find(cause.told) == std::string::npos ? 2 : 0;
            failures |= services.notice().find(cause.told) == std::string::npos ? 4 : 0;
            services.tryAgain();
            failures |= services.address() != "" ? 8 : 0;
            cause.undo();
            services.tryAgain();
            failures |=
                services.address() == "" || services.trouble() != "" || services.notice() != "" ? 16 : 0;
            failures |= fs::exists(database + ".damaged-1") ? 32 : 0;
            std::_Exit(failures);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 100) << "The cause cannot be made here";
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "1 ran, 2 not told on the sheet, 4 not told in the game, 8 ran too "
               "early, 16 did not start once the cause was gone, 32 set aside";
    }
}

// A disk that takes no more leaves the database as it is for a later start, and the player is told.
TEST_F(EmbeddedService, ThatCannotStartSaysSoAndKeepsItsDatabase) {
    { const PlatformServices first(folder.path(), log); }
    const auto sound = FileSystem().read(database);
    std::signal(SIGXFSZ, SIG_IGN); // As the game's files do.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    for (const char* journal : {"-wal", "-shm"}) fs::remove(database + journal);
    {
        const PlatformServices services(folder.path(), log);
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_EQ(services.embeddedAddress(), "");
        EXPECT_THAT(services.notice(), HasSubstr("内置的服务无法启动"));
    }
    EXPECT_EQ(FileSystem().read(database), sound);
    EXPECT_FALSE(fs::exists(database + ".damaged-1"));
}

// What a link leads to may be sound, on a disk not mounted or a file that the player keeps elsewhere; a new
// file at the link's name would hide it. So the start refuses a link at any of the game's names that leads
// to no file or out of the data folder, and says which. A link to a file in the folder, or one that leads to
// itself, is left to the reading, which reads the one and sets the other aside.
TEST(DataFiles, ALinkToNowhereOrOutOfTheFolderAtAnyOfTheirNamesStopsTheStart) {
    TestService service;
    TestGame game(service);
    game.awaitAnswers();
    game.close();
    const std::string folder = game.folder.path();
    const std::vector<std::string> names = dataFileNames();
    for (const fs::directory_entry& written : fs::directory_iterator(folder))
        EXPECT_THAT(names, testing::Contains(written.path().filename().string()));
    EXPECT_THAT(names, testing::Contains(fs::path(server::embeddedDatabasePath(folder)).filename().string()));

    const TemporaryFolder elsewhere;
    FileSystem().write(elsewhere.path() + "/file", "");
    FileSystem().write(folder + "/kept", "");
    struct Plant {
        const char* name;
        std::string target;
        std::optional<bool> refusedAsNowhere;
    };
    const std::vector<Plant> plants{
        {"a link to a disk not mounted", "/media/unmounted/file", true},
        {"a link to a missing file beside it", "missing", true},
        {"a link out of the folder", elsewhere.path() + "/file", false},
        {"a link that leaves the folder and comes back",
         "../" + fs::path(folder).filename().string() + "/kept", std::nullopt},
        {"a link to a file in the folder", "kept", std::nullopt},
        {"a link that leads to itself", "", std::nullopt},
    };
    for (const std::string& name : names) {
        for (const Plant& plant : plants) {
            SCOPED_TRACE(plant.name + (" at " + name));
            const std::string at = folder + "/" + name;
            FileSystem().remove(at);
            fs::create_symlink(plant.target.empty() ? at : plant.target, at);
            const auto found = strayLink(folder, names);
            ASSERT_EQ(found.has_value(), plant.refusedAsNowhere.has_value());
            if (found) {
                EXPECT_EQ(found->path, at);
                EXPECT_EQ(found->leadsNowhere, *plant.refusedAsNowhere);
                const std::string news = linkTrouble(*found).news;
                EXPECT_THAT(news, HasSubstr(found->leadsNowhere ? "不存在" : "以外"));
                EXPECT_THAT(news, HasSubstr("链接：" + at + "\n"));
                const std::string leadsTo =
                    plant.target.starts_with('/') ? plant.target : folder + "/" + plant.target;
                EXPECT_THAT(news, testing::EndsWith("指向：" + leadsTo));
            }
            FileSystem().remove(at);
        }
    }
}

} // namespace
} // namespace morvane
