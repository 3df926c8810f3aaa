/*
 * Plays the evening after a siege: the boards, the claim of a reward and the status shown on the
 * panel. The fixture starts at 21:00 with a part taken in both fights, talks to a test backend and
 * compares messages and gains. setTime() counts hours from the first midnight, so 45 is 21:00 on
 * the next day. The last tests break off the answer or the game itself to see that a reward is
 * neither lost nor paid twice.
 */
#include "platform/text.h"
#include "siege.h"

namespace morvane {
namespace {

constexpr double second = 1.0 / 3600;
constexpr std::string_view success = "攻坚奖励领取成功";

class Evening : public Siege {
protected:
    Evening() {
        // The damage of 50 fixes the character's place on the shared board, where rivals with 51
        // stand ahead.
        dealToSharedBoss(50);
        world.worldBoss1Cnt = 1;
        player().beiBaoLan.clear();
        setTime(21);
    }

    void addRival(decltype(BackendRow::fields) fields) {
        // insert() keeps the keys already there, so a rival's own name or day wins over these
        // defaults.
        fields.insert({{"userName", "对手"}, {"Lv", 50}, {"Day", 500}});
        TestClient(service).saveRecord(std::move(fields));
    }
    void setOwn(const std::string& keys) {
        service.sql("UPDATE UPData SET " + keys + " WHERE userId = ?", {game.userId()});
    }
    std::string claim(int boss) { return ask("WorldBoss.getReward", boss); }

    /// Fragments, dao stones and the backpack, which are then taken away again.
    std::string takeGains() {
        Data::Money& money = player().money;
        std::string gains = formatted("{0} {1}", money.xingShenSuiPian, money.daoShi);
        for (const Data::WuPinData& item : player().beiBaoLan)
            gains += item.wuPinType == "装备" ? formatted(" {0}+{1}", item.wuPinPinZhi, item.wuPinQiangHuaLv)
                                              : formatted(" {0}x{1}", item.wuPinDengJie, item.wuPinShuLiang);
        // Clearing the day's marks along with the gains lets a test claim again the same evening.
        // The mark for the kill reward is left alone.
        money = {};
        player().beiBaoLan.clear();
        world.worldBoss1Reward = world.worldBoss2Reward = false;
        return gains;
    }
};

TEST_F(Evening, ABoardIsFetchedOnceAfterEightAndKept) {
    addRival({{"userName", "<s=9>"}, {"worldBossPersent", 100}, {"worldBossKillTime", 30.5f}});
    addRival({{"ChengHao", "<color=#FFB4B4>[恶魔猎人]</color>"},
              {"worldBossPersent", 100},
              {"worldBossKillTime", 9.2516664f}});
    addRival({{"Day", 106386623}, {"worldBossPersent", 100}, {"worldBossKillTime", 1.0f}});
    setTime(20);
    // At 20:00:00 exactly the board is still closed and the line stays empty. The opening after
    // that fetches it.
    ask("WorldBoss.openGongJianBang", cloneBoss);
    EXPECT_EQ(game.text("WorldBoss.myMsgText"), "");

    ask("WorldBoss.openGongJianBang", cloneBoss);
    // Changed after the fetch. The lines below must not show the 7, not even after a restart,
    // because the clone's board is kept.
    setOwn("worldBossPersent = 7, Lv = -1");
    game.restart();
    ask("WorldBoss.openGongJianBang", cloneBoss);
    const std::vector<Row>& lines = game.rows("WorldBoss.topText");
    // Equal shares are ordered by the shorter time, so 9.25 s comes before 30.5 s. The rival with
    // another day would lead with 1 s but is left out.
    EXPECT_EQ(lines[0].title, "<color=#FFB4B4>[恶魔猎人]</color>\u2068对手\u2069:100%(9.251666s)");
    // The tag in the name appears as plain text, and the isolating marks keep the direction of a
    // name from affecting the rest of the line.
    EXPECT_EQ(lines[1].title, "\u2068" + literal("<s=9>") + "\u2069:100%(30.5s)");
    EXPECT_EQ(lines[2].title, "\u2068云游子\u2069:%(s)");
    EXPECT_EQ(lines[3].title, "");
    EXPECT_EQ(game.text("WorldBoss.myMsgText"), "\u2068云游子\u2069:%(s)");

    ask("WorldBoss.openGongJianBang", sharedBoss);
    EXPECT_EQ(game.text("WorldBoss.myMsgText1"), "云端无数据");
}

TEST_F(Evening, AClaimHasItsGates) {
    setTime(20);
    // Both ends of the window are shut: 20:00:00 is refused here and 23:59:59 further down.
    EXPECT_EQ(claim(cloneBoss), "领奖时间段为20:00:00-23:59:59");
    setTime(21);
    for (const auto& [boss, items, refusal] :
         {std::tuple{cloneBoss, 63u, "请预留背包2格"}, {sharedBoss, 54u, "请预留背包11格"}}) {
        // The backpack is one item too full at first: 62 items pass for the clone and 53 for the
        // shared boss, 64 together with the reserve in both cases.
        player().beiBaoLan.resize(items);
        EXPECT_EQ(claim(boss), refusal);
        player().beiBaoLan.pop_back();
        // The first claim is sent without waiting for its answer. The second is turned away at
        // once, and the sum below shows that each boss paid once.
        game.call("WorldBoss.getReward", boss);
        EXPECT_EQ(claim(boss), "今日已领取攻坚奖励了");
    }
    EXPECT_EQ(player().money.xingShenSuiPian, 4 + 20);
    setTime(24 - second);
    EXPECT_EQ(claim(cloneBoss), "领奖时间段为20:00:00-23:59:59");
    setTime(45);
    EXPECT_EQ(claim(cloneBoss), "今日未参与攻坚战");
}

TEST_F(Evening, ThePanelFollowsTheDayWithoutResettingIt) {
    const auto statusAt = [&](double hours) {
        setTime(hours);
        // The panel needs a moment of play to take up the new time.
        game.play(0.1);
        return game.text("WorldBoss.cloneStatusText");
    };
    EXPECT_EQ(statusAt(19), "已挑战，20:00后领奖");
    EXPECT_EQ(statusAt(21), "奖励可领取");
    player().beiBaoLan.resize(63);
    EXPECT_EQ(statusAt(21), "奖励待领取，请预留背包2格");
    EXPECT_EQ(game.text("WorldBoss.sharedStatusText"), "奖励待领取，请预留背包11格");
    player().beiBaoLan.resize(53);
    EXPECT_EQ(statusAt(21), "奖励可领取");
    EXPECT_EQ(game.text("WorldBoss.sharedStatusText"), "奖励可领取");
    player().beiBaoLan.clear();
    claim(cloneBoss);
    EXPECT_EQ(statusAt(22), "今日奖励已领取");
    EXPECT_EQ(game.text("WorldBoss.sharedStatusText"), "奖励可领取");
    // The clock runs on to the next evening and then back to its noon. The panel tells the new day
    // apart, yet the count of the first day must still be 1 afterwards.
    EXPECT_EQ(statusAt(45), "今日挑战已截止");
    EXPECT_EQ(statusAt(36), "今日可挑战");
    EXPECT_EQ(world.worldBoss1Cnt, 1);
    begin(cloneBoss);
    end();
    EXPECT_EQ(statusAt(45), "奖励可领取"); // Yesterday's claim is still in the record.
}

TEST_F(Evening, TheCloneRewardGoesByKillsAndOwnShare) {
    const auto rewardFor = [&](int percent) {
        setOwn(formatted("worldBossPersent = {0}", percent));
        EXPECT_EQ(claim(cloneBoss), success);
        return takeGains();
    };
    // Four kills by others keep the lower scale. The character's own kill, set further down, makes
    // it five and moves the same shares to the higher one.
    for (int i = 0; i < 4; ++i) addRival({{"worldBossPersent", 100}, {"worldBossKill", "true"}});
    // The pairs 30 and 31, 99 and 100, and below 70 and 71 mark where the reward changes.
    EXPECT_EQ(rewardFor(30), "4 0 高级+5 高级+5");
    EXPECT_EQ(rewardFor(31), "8 0 高级+7 高级+7");
    EXPECT_EQ(rewardFor(99), "12 0 高级+9 高级+9");
    EXPECT_EQ(rewardFor(100), "20 0 稀有+0");
    setOwn("worldBossKill = 'true'");
    EXPECT_EQ(rewardFor(0), "20 400 高级+7 高级+7");
    EXPECT_EQ(rewardFor(70), "40 1000 高级+9 高级+9");
    EXPECT_EQ(rewardFor(71), "60 2000 稀有+6 稀有+6");
    EXPECT_EQ(rewardFor(100), "100 4000 稀有+10 稀有+10");
}

TEST_F(Evening, TheSharedRewardGoesByPlaceAndEachKillRaisesTheTitles) {
    const auto rewardAt = [&](Long health) {
        setSharedHealth(health);
        // The kill pays once, so its mark is removed to let the next dead boss pay again.
        world.worldBossDeath2Reward = false;
        EXPECT_EQ(claim(sharedBoss), success);
        return takeGains();
    };
    // Nine rivals ahead make the character tenth, which pays 20 and 600. The tenth rival pushes
    // him to eleventh place, with 10 and 200.
    for (int i = 0; i < 9; ++i) addRival({{"worldBoss2Dmg", 51}});
    EXPECT_EQ(rewardAt(1), "20 600");
    EXPECT_EQ(rewardAt(0), "200 20000 稀有+12 7x20 7x20 7x20 7x20 7x20 7x20 7x20 7x20");
    const Data::ChengJiu& titles = player().chengJiu;
    // The first kill grants both titles with their counters at 0; the second raises the counters
    // to 1.
    EXPECT_TRUE(titles.list[0] && titles.list[1] && titles.cnt[0] == 0 && titles.cnt[1] == 0);
    addRival({{"worldBoss2Dmg", 51}});
    EXPECT_EQ(rewardAt(1), "10 200");
    EXPECT_EQ(rewardAt(0), "40 6000 高级+10 5x20 5x20 5x20 5x20 5x20 5x20 5x20 5x20");
    EXPECT_TRUE(titles.cnt[0] == 1 && titles.cnt[1] == 1);
}

TEST_F(Evening, APanelLeftOpenOvernightDoesNotPayTheKillTwice) {
    setSharedHealth(0);
    EXPECT_EQ(claim(sharedBoss), success);
    takeGains();
    setTime(36);
    // The boss is still dead the next day, so no new fight begins and the kill reward remains
    // claimed.
    EXPECT_EQ(ask("WorldBossFight.fight", sharedBoss), "深渊伯爵已死亡");
    setTime(45);
    EXPECT_EQ(claim(sharedBoss), "击杀奖励已领取过了");
    // The refused claim still uses up the day, although it pays nothing.
    EXPECT_TRUE(world.worldBoss2Reward);
    EXPECT_EQ(takeGains(), "0 0");
}

TEST_F(Evening, AFailedClaimCanBeMadeAgainAndAPaidOneIsSaved) {
    // The backend stops answering after one request, and later it answers with a health of NULL.
    // Neither attempt may mark the day, or the third claim would be refused.
    service.requestsBeforeStopping = 1;
    EXPECT_EQ(claim(sharedBoss), "");
    service.requestsBeforeStopping.reset();
    service.sql("UPDATE WorldBoss SET HP = NULL");
    EXPECT_EQ(claim(sharedBoss), "");
    setSharedHealth(1);
    EXPECT_EQ(claim(sharedBoss), success);
    // Ended right after the payment, so the stones and the mark can only come from the save made
    // by the claim.
    game.kill();
    game.launch();
    EXPECT_EQ(player().money.daoShi, 600);
    EXPECT_TRUE(player().worldData.worldBoss2Reward);
}

// The day's claim is marked with its payment, so a game that ends while the backend has not answered has
// claimed nothing. The game saves while it waits.
TEST_F(Evening, AClaimLeftWaitingByAClosedOrKilledGameCanBeMadeAgain) {
    for (const bool closed : {true, false}) {
        service.condition = TestService::Condition::hanging;
        game.call("WorldBoss.getReward", sharedBoss);
        game.play(6);
        // While the request hangs, the day already counts as claimed for the running game, but
        // that must not reach the save.
        EXPECT_EQ(claim(sharedBoss), "今日已领取攻坚奖励了");
        closed ? game.close() : game.kill();
        service.condition = TestService::Condition::up;
        game.launch();
        EXPECT_FALSE(player().worldData.worldBoss2Reward);
        EXPECT_EQ(claim(sharedBoss), success);
        game.kill();
        game.launch();
        EXPECT_TRUE(player().worldData.worldBoss2Reward);
        EXPECT_EQ(player().money.daoShi, 600);
        // The second round, with the game killed instead of closed, needs an unclaimed day and an
        // empty purse.
        player().worldData.worldBoss2Reward = false;
        player().money = {};
    }
}

// The siege boards' lines kept in the save show by the rules of the names in them, whatever the save holds.
TEST_F(Evening, SiegeLinesKeptInTheSaveShowByTheRulesOfTheNamesInThem) {
    // Fetches the board first, so that the next opening shows the kept lines replaced below and
    // does not ask the backend again.
    ask("WorldBoss.openGongJianBang", cloneBoss);
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "长";
    Data::PaiHangBangData& kept = player().paiHangBang;
    kept.gongJianMsg[0] = "\u2068" + thirty + "\u2069:100%(9s)";
    kept.gongJianMsg[1] = "\u2068\u0301x\u2069:5%(1s)";
    kept.gongJianMsg[2] = thirty;
    kept.myGongJianMsg = "\u2068\u202E" + thirty + "\u2069:7%(\u202E2s)";
    ask("WorldBoss.openGongJianBang", cloneBoss);
    const std::vector<Row>& lines = game.rows("WorldBoss.topText");
    // Thirty characters are cut to four and an ellipsis, and the result after the name stays
    // whole.
    EXPECT_EQ(lines[0].title, "\u2068长长长长…\u2069:100%(9s)");
    // A combining accent at the start of a name gets a dotted circle to sit on, so it cannot
    // attach to the mark before it.
    EXPECT_EQ(lines[1].title, "\u2068\u25CC\u0301x\u2069:5%(1s)");
    // A line without isolating marks is treated as a name from end to end: shortened, then
    // wrapped.
    EXPECT_EQ(lines[2].title, "\u2068长长长长…\u2069");
    // The direction override is removed both inside the name and in the time behind it.
    EXPECT_EQ(game.text("WorldBoss.myMsgText"), "\u2068长长长长…\u2069:7%(2s)");
}

} // namespace
} // namespace morvane
