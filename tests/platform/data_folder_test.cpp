#include "platform/data_folder.h"
#include "support/test_device.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace morvane {
namespace {

/// The status with which a child process ends after `work`, run as a user who owns nothing here.
int asAnotherUser(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(100);
        std::_Exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// 0 when taking the lock throws with `expected`, 1 when it throws with another error, 2 when it says that
/// the folder is locked, 3 when it says that it holds the lock.
int lockOutcome(const std::string& folder, int expected) {
    try {
        const FolderLock lock(folder);
        return lock.heldByAnother() ? 2 : 3;
    } catch (const std::system_error& error) {
        return error.code().value() == expected ? 0 : 1;
    }
}

// A lock that cannot be taken is no lock held by nobody: two copies would then write at once.
TEST(FolderLock, ThatCannotBeTakenIsAFailureAndNotAFreeFolder) {
    const TemporaryFolder folder;
    const std::string unreadable = folder.path() + "/morvane";
    std::filesystem::create_directory(unreadable);
    ASSERT_EQ(::chown(unreadable.c_str(), 65534, 65534), 0);
    std::filesystem::permissions(unreadable,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    EXPECT_EQ(asAnotherUser([&] { return lockOutcome(unreadable, EACCES); }), 0);

    const std::string file = folder.path() + "/file";
    FileSystem().write(file, "");
    EXPECT_EQ(lockOutcome(file, ENOTDIR), 0);
}

TEST(FolderLock, KeepsASecondCopyOut) {
    const TemporaryFolder folder;
    const FolderLock first(folder.path());
    EXPECT_FALSE(first.heldByAnother());
    const pid_t child = fork();
    if (child == 0) std::_Exit(lockOutcome(folder.path(), 0));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// A file where the folder goes cannot be made into one; the player is told what to do about it.
TEST(DataFolder, ThatCannotBeMadeSaysWhy) {
    const TemporaryFolder home;
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string kept = before ? before : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    FileSystem().write(home.path() + "/morvane", "");
    EXPECT_EQ(dataFolderPath(), home.path() + "/morvane");
    try {
        makeDataFolder();
        ADD_FAILURE() << "A file became the data folder";
    } catch (const std::system_error& error) {
        EXPECT_THAT(folderTrouble(error.code()).advice, testing::HasSubstr("同名的文件"));
    }
    before ? ::setenv("XDG_DATA_HOME", kept.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

// An existing folder on a disk mounted read-only opens and locks as any other, but no save could ever land
// there. The check is made in a child that mounts the folder read-only for itself alone.
TEST(DataFolder, OnAReadOnlyDiskSaysSo) {
    const TemporaryFolder folder;
    const pid_t child = fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(folder.path().c_str(), folder.path().c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            std::_Exit(100);
        const FolderLock lock(folder.path());
        try {
            lock.checkWritable();
            std::_Exit(1);
        } catch (const std::system_error& error) {
            std::_Exit(error.code().value() == EROFS &&
                               folderTrouble(error.code()).news.find("只读") != std::string::npos
                           ? 0
                           : 2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_NE(WEXITSTATUS(status), 100) << "The folder cannot be mounted read-only here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NO_THROW(FolderLock(folder.path()).checkWritable());
}

} // namespace
} // namespace morvane
