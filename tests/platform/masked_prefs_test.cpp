#include "platform/masked_prefs.h"
#include "support/test_device.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(MaskedPrefs, SurviveARestartAndStartEmptyWhenDamaged) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences";
    FileSystem files;
    MemoryLog log;

    MaskedPrefs prefs(files, log, path);
    prefs.setInt("通过防沉迷", 1);
    prefs.setDate("guangGaoKa", DateTime(2026, 5, 1));
    prefs.setString("vipXingShi", "yesterday");

    const MaskedPrefs reread(files, log, path);
    EXPECT_EQ(reread.getInt("通过防沉迷"), 1);
    EXPECT_EQ(reread.getDate("guangGaoKa"), DateTime(2026, 5, 1));
    EXPECT_EQ(reread.getDate("vipXingShi"), DateTime());
    EXPECT_EQ(files.read(path)->find("guangGaoKa"), std::string::npos);

    files.write(path, "rubbish");
    EXPECT_EQ(MaskedPrefs(files, log, path).getInt("通过防沉迷"), 0);
}

} // namespace
} // namespace morvane
