#include "platform/masked_prefs.h"
#include "support/test_device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <system_error>

namespace morvane {
namespace {

using testing::HasSubstr;

struct Prefs : testing::Test {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences";
    FileSystem files;
    MemoryLog log;
};

TEST_F(Prefs, SurviveARestart) {
    MaskedPrefs prefs(files, log, path);
    prefs.setInt("通过防沉迷", 1);
    prefs.setDate("guangGaoKa", DateTime(2026, 5, 1));
    prefs.setString("vipXingShi", "yesterday");

    const MaskedPrefs reread(files, log, path);
    EXPECT_EQ(reread.getInt("通过防沉迷"), 1);
    EXPECT_EQ(reread.getDate("guangGaoKa"), DateTime(2026, 5, 1));
    EXPECT_EQ(reread.getDate("vipXingShi"), DateTime());
    EXPECT_EQ(files.read(path)->find("guangGaoKa"), std::string::npos);
    EXPECT_EQ(reread.notice(), "");
}

// Emptied, the store would ask for the sign-in again and pay the day's VIP income twice. Whatever lies at its
// name is kept aside, as it is, and the copy beside it is read; from then on the store is written as before.
TEST_F(Prefs, DamageIsSetAsideForTheCopyBesideIt) {
    using Plant = std::function<void(const std::string& sound)>;
    const std::vector<std::pair<const char*, Plant>> damages{
        {"rubbish", [&](const std::string&) { files.write(path, "rubbish"); }},
        {"cut short",
         [&](const std::string& sound) { files.write(path, sound.substr(0, sound.size() / 2)); }},
        {"cut to nothing", [&](const std::string&) { files.write(path, ""); }},
        {"a folder", [&](const std::string&) { std::filesystem::create_directory(path); }},
        {"a pipe", [&](const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& [name, plant] : damages) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        MaskedPrefs(files, log, path).setInt("通过防沉迷", 1);
        const std::string sound = *files.read(path);
        files.remove(path);
        plant(sound);
        const auto kind = std::filesystem::symlink_status(path).type();

        MaskedPrefs prefs(files, log, path);
        EXPECT_EQ(prefs.getInt("通过防沉迷"), 1);
        EXPECT_THAT(prefs.notice(), HasSubstr("本机设置已损坏，已从上一次的备份恢复。"));
        EXPECT_THAT(prefs.notice(), HasSubstr(path + ".damaged-1"));
        EXPECT_EQ(std::filesystem::symlink_status(path + ".damaged-1").type(), kind);
        prefs.setInt("vip", 2);
        const MaskedPrefs reread(files, log, path);
        EXPECT_EQ(reread.getInt("vip"), 2);
        EXPECT_EQ(reread.getInt("通过防沉迷"), 1);
        EXPECT_EQ(reread.notice(), "");
    }
}

TEST_F(Prefs, StartEmptyWhenTheCopyIsDamagedToo) {
    MaskedPrefs(files, log, path).setInt("通过防沉迷", 1);
    files.write(path, "rubbish");
    files.write(path + ".previous", "more rubbish");
    const MaskedPrefs prefs(files, log, path);
    EXPECT_EQ(prefs.getInt("通过防沉迷"), 0);
    EXPECT_THAT(prefs.notice(), HasSubstr("本机设置已损坏，也没有可用的备份"));
    EXPECT_EQ(files.read(path + ".damaged-1"), "rubbish");
    EXPECT_EQ(files.read(path + ".damaged-2"), "more rubbish");
}

// A damaged file that cannot be moved (an immutable one, say) stays where it is, and the copy beside it is
// the only sound one left: no write may put the damaged bytes in the copy's place.
TEST_F(Prefs, ADamagedFileThatCannotBeMovedNeverReplacesTheCopy) {
    struct Stuck final : FileSystem {
        explicit Stuck(std::string path) : path(std::move(path)) {}
        void rename(const std::string& from, const std::string& to) override {
            if (from == path || to == path) throw std::system_error(EPERM, std::generic_category(), from);
            FileSystem::rename(from, to);
        }
        const std::string path;
    };
    MaskedPrefs(files, log, path).setInt("通过防沉迷", 1);
    files.write(path, "rubbish");
    Stuck stuck(path);
    MaskedPrefs prefs(stuck, log, path);
    EXPECT_EQ(prefs.getInt("通过防沉迷"), 1);
    prefs.setInt("vip", 2);

    const MaskedPrefs reread(files, log, path);
    EXPECT_EQ(reread.getInt("通过防沉迷"), 1);
    EXPECT_EQ(files.read(path + ".damaged-1"), "rubbish");
}

} // namespace
} // namespace morvane
