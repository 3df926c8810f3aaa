/*
 * Uploads the save to a private service and downloads it again, steering three things: the clock
 * for the cooldowns, the number of requests the service answers before it stops, and the rows and
 * bytes it stores. The player's name serves as a marker that tells which copy of the save is in
 * use. A download takes effect only after a restart, so tests end with comeBackAfter to see which
 * save the game loads.
 */
#include "online_game.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"

namespace morvane {
namespace {

using testing::HasSubstr;

class CloudSaveTest : public OnlineGame {
protected:
    // The name is saved first so that the uploaded copy carries it.
    void uploadAs(const char* name) {
        player().name = name;
        saveGame();
        ask("CloudSave.cloudSave");
    }

    void wait(double seconds) { game.clock.set(game.clock.now().plusSeconds(seconds)); }
    void msg(std::string_view text) { dynamic_cast<Label&>(game.widget("CloudSave.msg")).set(text); }
};

TEST_F(CloudSaveTest, TheButtonsOpenAtLevelFifteen) {
    player().playerData.jingJie = 14;
    game.call("CloudSave.refreshCnt");
    EXPECT_FALSE(game.enabled("CloudSave.save") || game.enabled("CloudSave.down"));
    EXPECT_EQ(game.text("CloudSave.msg"), "云存档上次上传时间：1年1月1日0时0分");
    player().playerData.jingJie = 15;
    game.call("CloudSave.refreshCnt");
    EXPECT_TRUE(game.enabled("CloudSave.save") && game.enabled("CloudSave.down"));
}

TEST_F(CloudSaveTest, AnUploadEveryTwoHoursReplacesAllEarlierCopies) {
    const DateTime first = game.clock.now();
    uploadAs("甲");
    EXPECT_EQ(game.text("CloudSave.msg"), "上传云存档成功");
    // This row has no file behind it. The next successful upload must clear it away too, or the
    // count below would be 2.
    service.sql("INSERT INTO Player (objectId, userId) VALUES ('broken', ?)", {game.userId()});
    // At exactly two hours the upload is still refused; the one after it goes through and gives
    // the 14:00 in the last message.
    game.clock.set(first.plusHours(2));
    uploadAs("乙");
    EXPECT_EQ(game.text("CloudSave.msg"), "2小时内已经上传过了");
    uploadAs("丙");
    EXPECT_EQ(game.text("CloudSave.msg"), "更新云存档成功");
    EXPECT_EQ(count("Player"), 1);
    EXPECT_EQ(count("files"), 1);
    game.call("CloudSave.refreshCnt");
    EXPECT_EQ(game.text("CloudSave.msg"), "云存档上次上传时间：2026年3月2日14时0分");
}

TEST_F(CloudSaveTest, WhereverAnUploadBreaksOffAWholeCopyCanBeDownloaded) {
    for (int requests = 0; requests < 5; ++requests) {
        SCOPED_TRACE(requests);
        uploadAs("旧");
        const DateTime uploaded = player().yunSaveTime;
        // Longer than both the two hours between uploads and the 36 hours between downloads, so no
        // cooldown stands in the way on any pass.
        wait(37 * hour);
        service.requestsBeforeStopping = requests;
        uploadAs("新");
        // The time moves only when an upload has run to its end, and four answered requests are
        // not enough for that.
        EXPECT_EQ(player().yunSaveTime, uploaded);

        service.requestsBeforeStopping.reset();
        service.sql("INSERT INTO Player (objectId, userId) VALUES ('broken', ?)", {game.userId()});
        // A third name tells a downloaded copy from the local save.
        player().name = "本机";
        ask("CloudSave.StartDownload");
        EXPECT_TRUE(game.engine().quitRequested);
        comeBackAfter(0);
        // The first request finds earlier copies, the second stores the file and the third adds
        // its row. With fewer than three answered, the old row is still the one to download.
        EXPECT_EQ(player().name.get(), requests < 3 ? "旧" : "新");
    }
}

TEST_F(CloudSaveTest, ADownloadOfNothingOrOfAMissingFileKeepsTheGameAndStartsTheCooldown) {
    ask("CloudSave.StartDownload");
    EXPECT_EQ(game.text("CloudSave.msg"), "云端没有你的存档");
    uploadAs("云端");
    // Just short of the 36 hours, so the earlier empty result still blocks this download although
    // a copy now exists.
    wait(35.9 * hour);
    ask("CloudSave.StartDownload");
    EXPECT_FALSE(game.engine().quitRequested);

    service.sql("DELETE FROM files");
    wait(36 * hour);
    game.log.text.clear();
    ask("CloudSave.StartDownload");
    EXPECT_THAT(game.log.text, HasSubstr("Error downloading file: "));
    EXPECT_FALSE(game.engine().quitRequested);
    wait(35.9 * hour);
    game.log.text.clear();
    ask("CloudSave.StartDownload");
    // An empty log shows that no download was tried: the file is still missing, and an attempt
    // would have logged the error again.
    EXPECT_EQ(game.log.text, "");
    player().name = "本机";
    comeBackAfter(0);
    EXPECT_EQ(player().name.get(), "本机");
}

// Uploads that break off between the file and its row, by a kill or a lost connection, lock nobody out. While
// their files may still be an upload's the service refuses, and the panel says why; once they cannot be, the
// next upload replaces them all.
TEST_F(CloudSaveTest, UploadsBrokenOffBetweenTheFileAndItsRowLockNobodyOut) {
    for (int broken = 0; broken < 8; ++broken) {
        service.requestsBeforeStopping = 2; // Finding the earlier copies, and storing the file.
        uploadAs("断");
        service.requestsBeforeStopping.reset();
        EXPECT_EQ(game.text("CloudSave.msg"), "上传失败：无法连接服务器，请稍后再试。");
        wait(10);
    }
    EXPECT_EQ(count("Player"), 0);
    EXPECT_EQ(count("files"), 8);
    // Eight files without a row are as many as the service holds for one player, so the ninth
    // upload is refused with the reason.
    uploadAs("整");
    EXPECT_THAT(game.text("CloudSave.msg"), HasSubstr("云端暂存的文件已满"));
    // Even the last stray file is now more than two minutes old, and a single upload clears all
    // eight.
    wait(2 * 60);
    uploadAs("整");
    EXPECT_EQ(game.text("CloudSave.msg"), "上传云存档成功");
    EXPECT_EQ(count("Player"), 1);
    EXPECT_EQ(count("files"), 1);
}

// Each refusal comes straight after the one before: none of them has started the cooldown.
TEST_F(CloudSaveTest, ARefusedDownloadSaysWhyAndCostsNoWait) {
    uploadAs("云端");
    const std::string sound = PlayerSaveProgress::single->savedBytes();
    const std::string body = sound.substr(sound.find('\n') + 1);
    struct Refusal {
        std::string bytes;
        std::string_view message;
    };
    const std::string_view damaged = "云端存档已损坏，未能下载，本地存档未作改动。";
    const Refusal refusals[]{
        {"rubbish", damaged},
        {sound.substr(0, sound.size() / 2), damaged},
        {"", damaged},
        {sealSave(body + std::string(std::size_t{17} << 20, ' ')), damaged},
        {"morvane-save 2 00000000\n" + body, "云端存档来自更新版本的游戏，请更新游戏后再下载。"},
    };
    wait(37 * hour);
    player().name = "本机";
    saveGame();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.bytes.substr(0, 30));
        service.sql("UPDATE files SET bytes = ?", {refusal.bytes});
        game.log.text.clear();
        // The first four refusals share one message, so without clearing the label a leftover text
        // could pass for a new one.
        msg("");
        ask("CloudSave.StartDownload");
        EXPECT_EQ(game.text("CloudSave.msg"), refusal.message);
        EXPECT_THAT(game.log.text, HasSubstr("The download is refused: "));
        EXPECT_TRUE(game.enabled("CloudSave.down"));
        EXPECT_FALSE(game.engine().quitRequested);
    }
    comeBackAfter(0);
    EXPECT_EQ(player().name.get(), "本机");
}

} // namespace
} // namespace morvane
