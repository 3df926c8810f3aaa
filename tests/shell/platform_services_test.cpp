// The service inside the game, as the real app starts it.
#include "platform/data_folder.h"
#include "services/server/database.h"
#include "services/server/service.h"
#include "shell/platform_services.h"
#include "support/test_device.h"
#include "support/test_game.h"
#include "support/test_service.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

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
        EXPECT_THAT(notices(services), HasSubstr("内置的服务无法启动"));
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
                EXPECT_THAT(linkTrouble(*found).news, HasSubstr(found->leadsNowhere ? "不存在" : "以外"));
            }
            FileSystem().remove(at);
        }
    }
}

} // namespace
} // namespace morvane
