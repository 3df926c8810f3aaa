/*
 * Follows the requests a game makes at start-up: its public row is created or updated, its ban is
 * looked up and the required version is compared. Each test alters rows in the service or the
 * clock, restarts the game and then looks at the row, the save and the time scale. The preference
 * upDate holds the time of the last upload, so an unchanged value means that a start did not
 * upload.
 */
#include "attributes/world_player_init.h"
#include "online/public_record.h"
#include "online_game.h"

namespace morvane {
namespace {

using testing::HasSubstr;

class UpDataTest : public OnlineGame {
protected:
    // Reads through a second client, so the test sees the row as the service gives it to others.
    // Sorting by Day puts the oldest player first.
    BackendRow ownRow() {
        return reader.await(reader.services().backend.find(Query("UPData").descending("Day"))).at(0);
    }

    TestClient reader{service};
};

TEST_F(UpDataTest, TheFirstStartMakesTheRowAndLaterOnesUpdateItHourly) {
    EXPECT_EQ(ownRow().text("userId"), game.userId());
    EXPECT_EQ(ownRow().text("VipType"), "非VIP");
    EXPECT_EQ(ownRow().integer("Day"), 0);
    EXPECT_FALSE(ownRow().has("ChengHao") || ownRow().has("BBName"));
    // The game's update must leave this column alone; the same 77 is expected again at the end.
    service.sql("UPDATE UPData SET worldBoss2Dmg = 77");

    Data::PlayerSaveData& save = player();
    save.name = "云游子";
    save.chengHao = "称号";
    save.vipType = "2";
    save.playerData.jingJie = 30;
    save.money.daoShi = 123456789012345;
    // The first value is 4294967297, and the row is expected to hold 1, which is its lower 32
    // bits.
    save.xinFa = {(Long{1} << 32) + 1, 2, 3};
    save.worldData.maxAreaRecord = 4;
    save.moTa.curMax = 5;
    save.moTa.curMax1 = 6;
    save.zhuanSheng.zhuanShengCnt = 7;
    save.chongWuData.name = "浮灵鱼";
    save.chongWuData.pinZhi = 8;
    save.chongWuData.Lv = 10;
    save.chongWuData.chengZhang = 0.5f;
    save.chongWuData.chengZhangZengFu = 0.25f;
    // One second short of an hour since the last upload, so this start must leave the row as it
    // is, still at level 1.
    game.clock.set(game.engine().prefs.getDate("upDate").plusSeconds(hour - 1));
    comeBackAfter(0);
    EXPECT_THAT(game.log.text, HasSubstr("未到上传时间"));
    EXPECT_EQ(ownRow().integer("Lv"), 1);

    // Now 3599 + 90 = 3689 seconds have passed since the first upload. That is over the hour, and
    // at 60 seconds a year it gives the Day of 61.
    comeBackAfter(90);
    const Data::PlayerData totals = WorldPlayerInit::single->playerAllAttribute();
    const PublicRecord::Fields expected{{"userName", "云游子"},
                                        {"ChengHao", "称号"},
                                        {"VipType", "VIP"},
                                        {"Lv", 30},
                                        {"daoShi", 123456789012345},
                                        {"chuJiXinFaLv", 1},
                                        {"gaoJiXinFaLv", 2},
                                        {"daShiJiXinFaLv", 3},
                                        {"maxArea", 4},
                                        {"MoTaMax1", 5},
                                        {"MoTaMax2", 6},
                                        {"ZhuanShengCnt", 7},
                                        {"BBName", "浮灵鱼"},
                                        {"BBPinZhi", 8},
                                        {"BBLv", 10},
                                        {"BBChengZhang", 25.0f},
                                        {"Day", 61},
                                        {"Attack", totals.Attack.get()},
                                        {"Def", totals.Def.get()},
                                        {"MaxHP", totals.maxHP.get()},
                                        {"worldBoss2Dmg", 77}};
    EXPECT_THAT(ownRow().fields, testing::IsSupersetOf(expected));
    EXPECT_EQ(count("UPData"), 1);
}

TEST_F(UpDataTest, ANegativeLevelPutsThePlayerOnTheBanListForTheNextStart) {
    service.sql("UPDATE UPData SET Lv = -2");
    const DateTime uploaded = game.engine().prefs.getDate("upDate");
    // Enough time has passed for an upload, but the negative level stops it: a Ban row is added
    // and upDate stays. The save is not marked yet, as that happens at the next start.
    comeBackAfter(2 * hour);
    EXPECT_EQ(count("Ban"), 1);
    EXPECT_EQ(game.engine().prefs.getDate("upDate"), uploaded);
    EXPECT_FALSE(player().ban);

    service.command({"min-version", "67"});
    comeBackAfter(0);
    // The service now demands a newer version, yet a banned player does not get the notice.
    EXPECT_FALSE(game.shown("UpData.version"));
    game.kill();
    // No answers are awaited here, so the ban must come from the save.
    game.launch();
    EXPECT_TRUE(player().ban);
}

TEST_F(UpDataTest, APardonUnderTheUpdateNoticeLeavesTheGameFrozen) {
    player().ban = true;
    service.sql("INSERT INTO Version (objectId, version) VALUES ('newer', 67)");
    // No Ban row names this player, so the start lifts the ban. The version check then shows its
    // notice, which keeps time stopped on its own account.
    comeBackAfter(0);
    EXPECT_FALSE(player().ban);
    EXPECT_TRUE(game.shown("UpData.version"));
    EXPECT_EQ(game.engine().timeScale, 0);
}

TEST_F(UpDataTest, AMissingOrUnusableNumberEndsTheChain) {
    const DateTime uploaded = game.engine().prefs.getDate("upDate");
    for (const char* damage : {"UPDATE UPData SET Lv = NULL", "UPDATE UPData SET Lv = 1e12",
                               "UPDATE Version SET version = NULL", "DELETE FROM Version"}) {
        // Undoes the damage of the previous pass, so each case fails for its own reason. The value
        // 1e12 is a number but exceeds 32 bits.
        service.sql("UPDATE UPData SET Lv = 1");
        service.sql(damage);
        comeBackAfter(2 * hour);
        EXPECT_EQ(game.engine().prefs.getDate("upDate"), uploaded) << damage;
        // The game must run on: bad data ends the requests without freezing play, and the last
        // check shows that it bans nobody.
        EXPECT_EQ(game.engine().timeScale, 1);
    }
    EXPECT_THAT(game.log.text, HasSubstr("version is no usable integer"));
    EXPECT_EQ(count("Ban"), 0);
}

} // namespace
} // namespace morvane
